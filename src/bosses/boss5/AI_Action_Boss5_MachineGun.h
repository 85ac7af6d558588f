#pragma once
#include <string>

#include "bosses/boss3/Boss3Data.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class Boss3_Rocket;

// Boss 5's turning barrage: it turns to the soldier over `rotateTime` seconds, then plays its
// shooting animation, and each `eventShoot` fires the left, then the right launcher along its facing.
// The attack ends `timeInState` seconds after the turn.
class AI_Action_Boss5_MachineGun : public ks::AIAction {
public:
    enum class SHOOT_STATE { AIM = 0, SHOOT = 1 };

    BossData_Boss3ActionShootMachineGun dataMachineGun;
    std::string Anim_Shoot = "shoot_machine";
    std::string Anim_IDle = "idle";
    std::string Anim_Walk = "walk";
    std::string eventShoot = "shoot";
    ks::Ref<Boss3_Rocket> positionShootLeftGun;
    ks::Ref<Boss3_Rocket> positionShootRighttGun;
    float counter = 0.0f;
    SHOOT_STATE Shoot_State = SHOOT_STATE::AIM;
    float rotatePercent = 0.0f;
    float rotateTime = 1.0f;
    float currentAngle = 0.0f;
    float targetAngle = 0.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // Turns both launchers to the boss's facing and fires left, then right.
    void Shoot();

private:
    void StartShooting();
    void DropHandler();

    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id handler_ = 0;
};
