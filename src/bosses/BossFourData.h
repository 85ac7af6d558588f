#pragma once

class BossRecordReader;

// The records of boss 4's three attacks, with the tuned values as defaults: a bullet or a lava ball
// costs a 90-130 hp soldier 5-10, a pass of the fire line about a third, and each attack aims for
// a second before it fires.

struct Data_ActionShootBulletSpiral {
    int damageGunNormal = 6;
    int damageGunCrazy = 8;
    float timeAimBeforeShoot = 1.0f;
    float timeShoot = 3.0f;
    float angleShot = 60.0f;
    int bulletAmount = 3;
    void Read(BossRecordReader& reader);
};

struct Data_ActionShootBulletOnce : Data_ActionShootBulletSpiral {
    int damageLava = 4;
    int amountBulletCrazy = 5;
    void Read(BossRecordReader& reader);
};

struct Data_FireLine {
    int damageFire = 30;
    int damageFireCrazy = 35;
    // Degrees a second of the sweep (back three times as fast).
    float speedRotate = 35.0f;
    void Read(BossRecordReader& reader);
};
