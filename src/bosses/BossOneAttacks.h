#pragma once
#include <string>

#include "bosses/BossOneData.h"
#include "platform/anim/AnimSignal.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

namespace ks {
class CharacterDash2D;
class Collider;
class GameObject;
class TrackEntry;
struct AnimationEvent;
}  // namespace ks
class BossOneMachineGun;

// Boss 1's machine guns: the left gun fires on each shot event of its animation on track 0, the
// right gun on track 1; the attack ends after timeInState.
class AI_ActionShootMachineGun : public ks::AIAction {
public:
    Data_ActionShootMachineGun dataMachineGun;
    std::string animShootLeftMachineGun = "shoot_left";
    std::string animShootRightMachineGun = "shoot_right";
    std::string eventShoot = "shoot";
    ks::Ref<BossOneMachineGun> positionShootLeftGun;
    ks::Ref<BossOneMachineGun> positionShootRighttGun;
    // Bones the guns stand at when they fire (the gun stays where it is without them).
    std::string leftMuzzleBone = "gun_left_muzzle";
    std::string rightMuzzleBone = "gun_right_muzzle";
    float counter = 0.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

    bool hasHandlers() const { return eventHandler_ != 0; }

private:
    void Fire(BossOneMachineGun* gun, const std::string& bone);
    void Leave();

    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
};

// Boss 1's dash: it charges where it stands (its warning), rushes down the screen with its dash
// area live and its body box off, then jumps back along its path on the jump event.
class AI_ActionDash : public ks::AIAction {
public:
    enum DashState { CHARGING = 0, DASH = 1, JUMP_BACK = 2 };

    Data_ActionDash dataDash;
    ks::Ref<ks::GameObject> damageDash;
    ks::Ref<ks::Collider> characterBox;
    ks::Ref<ks::GameObject> fxDash;
    ks::Ref<ks::CharacterDash2D> dash2D;
    std::string animChargeDash = "charge_dash";
    std::string animDash = "dash";
    std::string animJumpBackToStartPos = "jump_back";
    std::string eventJump = "jump";
    float counter = 0.0f;
    DashState state = CHARGING;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

    bool hasHandlers() const { return eventHandler_ != 0; }
    // Units the rush covers: the visible height less 4.
    float rushDistance() const { return rushDistance_; }

private:
    void StartDash();
    void StartJumpBack();
    void JumpBack();
    void Leave();

    ks::Vec2 startPos_;
    float rushDistance_ = 12.0f;
    bool jumped_ = false;
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
};
