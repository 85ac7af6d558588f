#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/framework/ButtonActivatedZone.h"

namespace ks {
class Character;
}

// A pad that moves what it takes to its paired pad (Destination), by entering it or by the button,
// optionally behind a fade to black with the camera let go and the character frozen meanwhile. What
// arrives at a pad is on that pad's ignore list until it steps off, so it never bounces straight
// back. The moved character's walk is dropped; one that dies during the fade stays dead; a pad
// switched off mid-jump gives back the camera, the screen and the character's condition.
class Teleporter : public ks::ButtonActivatedZone {
public:
    ks::Ref<Teleporter> Destination;
    bool OnlyAffectsPlayer = true;
    bool TeleportCamera = false;
    bool FadeToBlack = false;
    int FaderID = 0;
    float FadeDuration = 0.3f;
    float BetweenFadeDuration = 0.5f;
    bool FreezeDuringFade = true;
    // The character that entered last (only the soldier when OnlyAffectsPlayer).
    ks::Ref<ks::Character> _player;

    void TriggerEnter(ks::GameObject* object) override;
    void TriggerExit(ks::GameObject* object) override;
    // Takes a use and sends the remembered character over.
    void ActivateZone() override;
    // Sends `object` to the destination (nothing without one, or while a jump is on).
    void Teleport(ks::GameObject* object);
    // `object` has just arrived here: it is not sent back until it leaves.
    void AddToIgnoreList(ks::GameObject* object);
    bool IsIgnored(const ks::GameObject* object) const;
    bool IsTeleporting() const { return running_; }

    void Awake() override;
    void OnDisable() override;

protected:
    // The steps of a jump, in order.
    virtual void BeforeFadeIn();
    virtual void FadeInComplete();
    virtual void AfterFadePause();
    virtual void AfterFadeOut();

private:
    ks::Routine I_Teleport();
    ks::Character* Moved() const;
    void RemoveFromIgnoreList(const ks::GameObject* object);
    void Unfreeze();

    std::vector<ks::Ref<ks::GameObject>> _ignoreList;
    // The object of the jump on now.
    ks::Ref<ks::GameObject> moving_;
    bool running_ = false;
    bool froze_ = false;
    bool cameraReleased_ = false;
    bool faded_ = false;
};
