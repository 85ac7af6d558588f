#pragma once
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

namespace ks {
class CharacterMovement;
}

// Boss 5 while it thinks: it turns toward the soldier over half its thinking time, then walks at it
// through its character controller (so walls stop it) at an authored speed, stopping short of the
// soldier. It never finishes by itself: the calculator's choice ends the thinking state.
class AI_Action_Boss5_Run : public ks::AIAction {
public:
    enum class STATE_ACTION { TURN = 0, WALK = 1 };

    std::string IdleAnim = "idle";
    std::string WalkAnim = "walk";
    // Units a second of the walk.
    float SpeedWalk = 2.5f;
    // Seconds of the turn; set at entry from the thinking time when `thinkingTime` is given.
    float rotateTime = 1.0f;
    float rotateRate = 0.0f;
    // The walk ends this far from the soldier: the boss never walks onto it.
    float StopDistance = 1.5f;
    float currentAngle = 0.0f;
    float targetAngle = 0.0f;
    STATE_ACTION StateAction = STATE_ACTION::TURN;
    // The calculator's thinking time of this round (the boss's brain wires it); the turn takes half.
    std::function<float()> thinkingTime;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

private:
    void Walk();

    ks::Ref<ks::CharacterMovement> movement_;
};
