#pragma once
#include <string>

#include "bosses/BossFourData.h"
#include "platform/anim/AnimSignal.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

namespace ks {
class GameObject;
class Skeleton;
class TrackEntry;
struct AnimationEvent;
}  // namespace ks
class BossController;

// Boss 4's fire line: first the line shows faint where the sweep will start, harmless, for
// kWarningSeconds with the cannon's flames going; then a line of fire sweeps from 45 degrees one side
// of the boss's facing to 45 the other at speedRotate degrees a second, burning between the
// animation's start and stop events, then swings back three times as fast. The fire cannon bone
// follows the line.
class AI_ActionFireLine : public ks::AIAction {
public:
    enum FireLineState { SPLIT_FIRE = 0, WAIT_FOR_DONE_FX = 1, ROTATE_BACK = 2 };
    // Seconds the faint line warns before the fire starts.
    static constexpr float kWarningSeconds = 1.0f;

    Data_FireLine dataFireLine;
    // The line's damage area, turned about the boss with the sweep.
    ks::Ref<ks::GameObject> damageFireArea;
    ks::Ref<ks::GameObject> fxFire;
    std::string animFireShot = "fire_shot";
    std::string eventStartFire = "start_fire";
    std::string eventStopFire = "stop_fire";
    std::string boneToRotate = "fire_cannon";
    ks::Ref<BossController> controller;
    // True while the faint line warns (the sweep has not started).
    bool isWarning() const { return warning_; }
    // The sweep's angle from the boss's facing, degrees (the z of the line's rotation).
    float eulerZ = 0.0f;
    float rotateSpeed = 35.0f;
    float counter = 0.0f;
    FireLineState fireLineState = SPLIT_FIRE;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

    bool hasHandlers() const { return boneHandler_ != 0 || eventHandler_ != 0; }

private:
    void SetFire(bool on);
    void ShowWarning(bool on);
    void StartSweep();
    void PlaceLine();
    void Leave();

    bool warning_ = false;
    float lookAlpha_ = -1.0f;
    float boneRest_ = 0.0f;
    float boneTurn_ = 0.0f;
    ks::AnimSignal<ks::Skeleton&>::Id boneHandler_ = 0;
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
};
