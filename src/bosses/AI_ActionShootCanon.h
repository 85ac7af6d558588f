#pragma once
#include <memory>
#include <string>

#include "bosses/BossOneData.h"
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

// Boss 1's cannon: the cannon bone turns toward the soldier, the cannon charges (shorter when crazy)
// with its charge effect, fires a beam down its aim until the release animation's end-shot event,
// then turns back to rest. The bone is turned by a hook on the skeleton's bone update; without a
// skeleton (or its bone) the turn is stepped once a frame instead, so the attack still ends.
class AI_ActionShootCanon : public ks::AIAction {
public:
    enum ShootCannonState {
        POINTING_TO_TARGET = 0,
        CHARGING = 1,
        RELEASE_POWER = 2,
        POINTING_TO_DEFAULT = 3
    };

    ShootCannonState state = POINTING_TO_TARGET;
    ks::Ref<BossController> controller;
    Data_ActionShootCannon dataShootCannon;
    // The beam: a damage area pointing down from the boss, turned to the aim when it fires.
    ks::Ref<ks::GameObject> objGunDamage;
    ks::Ref<ks::GameObject> chargeCannonFX;
    ks::Ref<ks::GameObject> DoneLazerFX;
    std::string animChargeCannon = "charge_cannon";
    std::string animReleasePowerCannon = "release_cannon";
    std::string eventEndShot = "end_shot";
    std::string boneToRotate = "cannon";
    float defaultAngleCannon = 0.0f;
    bool isMatchTarget = false;
    float counter = 0.0f;
    // Seconds the cannon aims at most before it fires where it points (a soldier circling the boss
    // faster than the cannon turns would otherwise keep it aiming for ever).
    float maximumAimTime = 3.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

    // The cannon bone's rotation now (degrees, local to the skeleton).
    float cannonAngle() const { return cannonAngle_; }
    // The charge time of this attack's charge (crazy or normal), seconds.
    float chargeTime() const { return chargeTime_; }
    // True while a bone hook or an animation-event handler of this attack is registered.
    bool hasHandlers() const { return boneHandler_ != 0 || eventHandler_ != 0; }

private:
    enum class Hook { None, Aim, Hold, Return };
    void SetHook(Hook hook);
    void StepCannon();
    void StartCharge();
    void Fire();
    void SetBeam(bool on);
    void OnAnimationEvent(const ks::AnimationEvent& e);
    void Leave();

    Hook hook_ = Hook::None;
    float cannonAngle_ = 0.0f;
    float aimFor_ = 0.0f;
    float chargeTime_ = 0.0f;
    ks::AnimSignal<ks::Skeleton&>::Id boneHandler_ = 0;
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
};
