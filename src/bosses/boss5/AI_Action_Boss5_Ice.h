#pragma once
#include <string>

#include "bosses/boss3/Boss3Data.h"
#include "bosses/boss5/Boss5Data.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class Boss5_IceCicle;

// Boss 5's ice shards: at its shooting animation's `eventShoot` the ice launcher turns to the boss's
// facing and fires a fan of shards that land at the soldier's distance and leave slowing ice. The
// attack lasts `timeInState` seconds.
class AI_Action_Boss5_Ice : public ks::AIAction {
public:
    BossData_Boss3ActionShootMachineGun dataMachineGun;
    Data_Boss5_Ice dataIce;
    std::string Anim_Shoot = "shoot_ice";
    std::string Anim_IDle = "idle";
    std::string eventShoot = "shoot";
    ks::Ref<Boss5_IceCicle> positionGun;
    float counter = 0.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    void Shoot();

private:
    void DropHandler();
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id handler_ = 0;
};
