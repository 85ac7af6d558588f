#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss5/Boss5Data.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

namespace ks {
class GameObject;
}

// Boss 5's salvo of homing rockets: one rocket leaves from `Gunbase` every `timeDelay` seconds, turned
// like the boss; the attack ends the frame after the last one has hidden. A rocket that flies for 4 s
// without hiding (it never got far enough from the camera) is ended then, so the salvo always ends.
class AI_Action_Boss5_Rocket : public ks::AIAction {
public:
    std::string Anim_shootRocket = "shoot_rocket";
    std::string Anim_Idle = "idle";
    Data_Boss5_Rocket DataRocket;
    // The rockets, children of the boss; filled up to NumberRocket from `makeRocket`.
    std::vector<ks::Ref<ks::GameObject>> Rockets;
    ks::Ref<ks::GameObject> Gunbase;
    float timeDelay = 0.2f;
    // Makes one more rocket (inactive) when the list is short.
    std::function<ks::GameObject*()> makeRocket;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // Seconds since the attack began.
    float elapsed() const { return elapsed_; }
    // Rockets launched so far.
    int launched() const { return launched_; }

private:
    void Launch(ks::GameObject& rocket);
    bool AnyFlying();

    std::vector<float> launchedAt_;
    float elapsed_ = 0.0f;
    int launched_ = 0;
    bool allHidden_ = false;
};
