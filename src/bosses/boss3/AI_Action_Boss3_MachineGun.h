#pragma once
#include <functional>
#include <string>

#include "bosses/boss3/Boss3Data.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class Boss3_Rocket;

// Boss 3's twin rocket launchers: the left arm's animation on track 0 fires the left launcher at
// its `eventShoot`, the right arm's on track 1 the right one; more rockets a shot when crazy. The
// attack lasts `timeInState` seconds.
class AI_Action_Boss3_MachineGun : public ks::AIAction {
public:
    BossData_Boss3ActionShootMachineGun dataMachineGun;
    std::string animShootLeftMachineGun = "shoot_left";
    std::string animShootRightMachineGun = "shoot_right";
    std::string Anim_IDle = "idle";
    std::string eventShoot = "shoot";
    ks::Ref<Boss3_Rocket> positionShootLeftGun;
    ks::Ref<Boss3_Rocket> positionShootRighttGun;
    float counter = 0.0f;
    std::function<bool()> isCrazy;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

private:
    void DropHandler();
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id handler_ = 0;
};
