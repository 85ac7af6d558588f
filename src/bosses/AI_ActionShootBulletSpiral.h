#pragma once
#include <string>
#include <vector>

#include "bosses/BossFourData.h"
#include "combat/LavaArea.h"
#include "level/ObjectPooling.h"
#include "platform/anim/AnimSignal.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

namespace ks {
class GameObject;
class TrackEntry;
struct AnimationEvent;
}  // namespace ks
class BossController;
class BossTwoGun;
class Projectile;

// Boss 4's bullet fans: it turns toward where the soldier stood for timeAimBeforeShoot, then for
// timeShoot plays its shooting animation looping; each shot event fires a fan of bulletAmount shots
// angleShot degrees wide, centred on the aim, from the muzzle bone paired with that event.
class AI_ActionShootBulletSpiral : public ks::AIAction {
public:
    enum StateShootBulletSpiral { AIM = 0, SHOOT = 1 };

    StateShootBulletSpiral stateShootBulletSpiral = AIM;
    std::string animShoot = "shoot_spiral";
    std::string animIdle = "idle";
    // Event names, each paired with the muzzle bone at the same index of transfGun.
    std::vector<std::string> eventShoot{"shoot_1", "shoot_2", "shoot_3"};
    std::vector<std::string> transfGun{"gun_1", "gun_2", "gun_3"};
    Data_ActionShootBulletSpiral dataSpiral;
    ks::Ref<BossTwoGun> gun;
    ks::Ref<BossController> controller;
    ks::Vec2 targetPos;
    float counter = 0.0f;
    float angle = 0.0f;
    int bulletAmount = 3;
    float angleEachShot = 0.0f;
    float startAngleShot = 0.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

    bool hasHandlers() const { return eventHandler_ != 0; }
    // Fires the fan of muzzle `index` now (what a shot event does).
    void FireFan(size_t index);

protected:
    // The record the fan reads (the lava balls' own record for that attack).
    virtual Data_ActionShootBulletSpiral& Record() { return dataSpiral; }
    void SetFan(int amount);
    bool IsCrazy() const;
    // Called for every shot fired by a fan (the lava balls take their goal here).
    virtual void OnShot(Projectile&) {}

private:
    void StartShooting();
    void Leave();

    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
};

// Boss 4's lava balls: a fan of balls (more when crazy) each flying as far as the soldier stood and
// leaving a pool of lava where it lands or where it is stopped. The pools come from this attack's own
// pool and go back to it when they burn out.
class AI_ActionShootBulletOnce : public AI_ActionShootBulletSpiral, public LavaOwner {
public:
    Data_ActionShootBulletOnce dataShootBulletOnce;
    // The template of a lava pool.
    std::string lavaTemplate = "LavaPool";
    ObjectPooling<ks::GameObject> objectPoolLava;
    int damageLavaNow = 4;

    AI_ActionShootBulletOnce();
    void OnEnterState() override;

    // A lava pool from this attack's pool (made from lavaTemplate when the pool is empty), active.
    ks::GameObject* GetLavaArea();
    void StoreLava(LavaArea& area) override;
    int DamageLava() const override { return damageLavaNow; }
    // Every pool this attack made.
    const std::vector<ks::Ref<ks::GameObject>>& madeLava() const { return made_; }

protected:
    Data_ActionShootBulletSpiral& Record() override { return dataShootBulletOnce; }
    void OnShot(Projectile& shot) override;

private:
    std::vector<ks::Ref<ks::GameObject>> made_;
};
