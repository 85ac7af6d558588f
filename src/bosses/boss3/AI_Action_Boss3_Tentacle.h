#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss3/Boss3Data.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/framework/AIAction.h"

namespace ks {
class GameObject;
}

// Boss 3's tentacle strike: it turns to the soldier, plays its strike animation, and each of its
// events brings one tentacle up 0.1 s later (the warning of that tentacle shows from the event
// before, the first from the start). When the animation ends it hides them and turns back.
// A crazy boss ends it at once; every way out stops the pending strikes, hides every warning and
// tentacle and turns the boss back to 0.
class AI_Action_Boss3_Tentacle : public ks::AIAction {
public:
    enum class STATE { INIT = 0, ATK = 1, DONE = 2 };

    std::string Tentacle_atk = "tentacle_atk";
    std::string Idle = "idle";
    BossData_Boss3TentacalData Data;
    STATE AtkState = STATE::INIT;
    std::vector<ks::Ref<ks::GameObject>> AlertObject;
    float RotateControl = 0.0f;
    float SpeedRotate = 1.0f;
    float TargetAngle = 0.0f;
    // Damage objects parallel to AlertObject: each carries a damage area that is live while shown.
    std::vector<ks::Ref<ks::GameObject>> Tentacles;
    int Index_Atk = 0;
    // Whether the boss is crazy now (its controller answers; without one it never is).
    std::function<bool()> isCrazy;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // One strike event of the animation (public so a boss without the animation can be driven).
    void OnStrikeEvent();

private:
    void StartStrike();
    void Strike(int index);
    void Finish();
    void DropHandlers();
    void HideAll();

    std::vector<ks::RoutineId> pending_;
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
    ks::AnimSignal<ks::TrackEntry&>::Id completeHandler_ = 0;
    int eventsSeen_ = 0;
};
