#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {

class Collider;

// A trigger zone that does something when a character comes in: at once (autoActivation) or when the
// button is pressed while inside, at most maxNumberOfActivations times when limited. A prompt object
// is shown while a button press is possible. Subclasses override ActivateZone (teleporters, doors).
class ButtonActivatedZone : public Behaviour {
public:
    bool autoActivation = false;
    // Only characters of type Player may use it.
    bool requiresPlayerType = true;
    bool limitNumberOfActivations = false;
    int maxNumberOfActivations = 1;
    int numberOfActivationsLeft = 1;
    // Shown while a character inside may press the button (may be null).
    Ref<GameObject> buttonPrompt;

    // Entry and exit of an object (called by the trigger callbacks; subclasses may call them).
    virtual void TriggerEnter(GameObject* object);
    virtual void TriggerExit(GameObject* object);
    // The button was pressed: activates when a user is inside and uses are left.
    virtual void TriggerButtonAction();
    // Whether a use is left.
    bool CheckNumberOfUses() const;
    // The zone's effect; the base takes one use.
    virtual void ActivateZone();
    // The object inside that may use the zone (null: none).
    GameObject* user() const { return user_.Get(); }
    void ShowPrompt();
    void HidePrompt();

    void Awake() override;
    void OnTriggerEnter2D(Collider* other) override;
    void OnTriggerExit2D(Collider* other) override;

private:
    bool Accepts(GameObject* object) const;
    Ref<GameObject> user_;
};

}  // namespace ks
