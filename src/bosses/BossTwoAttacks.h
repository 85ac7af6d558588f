#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

class BossController;
class BossRecordReader;
class BossTwoGun;

// Boss 2's two attacks and their records. Both end by themselves whatever the player does.

struct Data_ActionDashAndShoot {
    int damageGun = 5;
    int damageDash = 35;
    float timeAimBeforeDash = 1.0f;
    float timeToDash = 0.5f;
    float timeAfterDash = 0.3f;
    // Refuses aim or dash times of zero (the turn divides by the aim time).
    void Read(BossRecordReader& reader);
};

struct Data_ShootRandomToTarget {
    float shootDuration = 2.0f;
    float shootInterval = 0.3f;
    int damageGun = 5;
    void Read(BossRecordReader& reader);
};

// Aims at where the player stood (marking where the dash will strike), dashes there, then fires a
// ring of bullets.
class AI_ActionDashAndShoot : public ks::AIAction {
public:
    enum StateDashAndShot { AIM = 0, DASH = 1, SHOOT_AROUND = 2 };
    StateDashAndShot state = AIM;
    std::string animDash = "dash";
    std::string animIdle = "idle";
    Data_ActionDashAndShoot dataDashAndShoot;
    ks::Ref<BossController> controller;
    ks::Ref<BossTwoGun> gun;
    float counter = 0.0f;
    ks::Vec2 targetPos;
    int amountBulletShootOut = 10;
    float dashDistance = 3.0f;
    ks::Vec2 direction;
    // The dash's damage area: live only while the boss dashes.
    ks::Ref<ks::GameObject> damageOnTouch;
    // Marks where the dash will end while the boss aims (the soldier's warning).
    ks::Ref<ks::GameObject> warning;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;
    void OnDisable() override;

private:
    void ShowWarning();
    void Leave();
};

// Turns after the player and fires both guns at an interval, each shot 1 degree one way to 2 the
// other off the exact direction.
class AI_ActionShootRandomToTarget : public ks::AIAction {
public:
    Data_ShootRandomToTarget dataShootRandom;
    float counterShootInterval = 0.0f;
    float counter = 0.0f;
    ks::Ref<BossTwoGun> gun;
    ks::Ref<BossController> controller;
    std::string animIdle = "idle";
    std::string animLeftGun = "shoot_left";
    std::string animRightGun = "shoot_right";
    // Bones whose world positions the shots leave from.
    std::string leftGunTransf = "gun_left_muzzle";
    std::string rightGunTransf = "gun_right_muzzle";

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
};

// The gun the boss 2 attacks share (made on the boss when missing), owned by the boss character.
BossTwoGun* FindBossGun(ks::GameObject& boss);
