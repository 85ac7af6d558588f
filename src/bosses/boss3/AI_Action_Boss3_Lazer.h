#pragma once
#include <functional>
#include <memory>
#include <string>

#include "bosses/boss3/Boss3Data.h"
#include "platform/anim/AnimSignal.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

namespace ks {
class GameObject;
class Skeleton;
class TrackEntry;
}  // namespace ks

// Boss 3's sweeping beam: the body bone winds up to −45 degrees, the beam comes on and sweeps to
// +45 over `Time_Rotate` = duration ÷ 0.625 seconds' worth of bone updates, goes off, and the body
// turns back to 0. The beam is a damage area switched on only for the sweep.
class AI_Action_Boss3_Lazer : public ks::AIAction {
public:
    enum class STATE { INIT = 0, LAZER = 1, DONE = 2 };

    BossData_Boss3LazerData LazerData;
    // The beam (its damage areas switched on while shown) and its effect.
    ks::Ref<ks::GameObject> LazerCollider;
    ks::Ref<ks::GameObject> Partical_Lazer;
    std::string LazerAnim = "lazer";
    std::string IdleAnim = "idle";
    std::string BodyBone = "body";
    float Rotate_Rate = 0.0f;
    float Time_Rotate = 1.0f;
    float Speed_Rotate = 1.0f;
    float OriginAngle = 0.0f;
    STATE LazerState = STATE::INIT;
    float LazerAnimation_duration = 1.0f;
    std::function<bool()> isCrazy;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // The body's turn from its rest angle, degrees (−45 … +45 during the sweep).
    float bodyAngle() const { return bodyAngle_; }

private:
    enum class Hook { None, WindUp, Sweep, Return };
    void SetTiming(float duration);
    void StepBody();
    void StartSweep();
    void ShowBeam(bool on);
    void SetHook(Hook hook);

    Hook hook_ = Hook::None;
    float bodyAngle_ = 0.0f;
    bool hooked_ = false;
    ks::AnimSignal<ks::Skeleton&>::Id boneHandler_ = 0;
    std::shared_ptr<ks::TrackEntry> beamEntry_;
    ks::AnimSignal<ks::TrackEntry&>::Id completeHandler_ = 0;
};
