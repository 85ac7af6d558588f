#include "bosses/BossFourData.h"

#include "bosses/BossRecordReader.h"

namespace {
constexpr float kMaxSeconds = 60.0f;
constexpr int kMaxDamage = 1000;
constexpr float kMinSeconds = 0.05f;
}  // namespace

void Data_ActionShootBulletSpiral::Read(BossRecordReader& r) {
    r.Int("damageGunNormal", damageGunNormal, 0, kMaxDamage);
    r.Int("damageGunCrazy", damageGunCrazy, 0, kMaxDamage);
    // The aim turns by 7 ÷ this a frame: zero divides.
    r.Float("timeAimBeforeShoot", timeAimBeforeShoot, kMinSeconds, kMaxSeconds);
    r.Float("timeShoot", timeShoot, kMinSeconds, kMaxSeconds);
    r.Float("angleShot", angleShot, 0.0f, 360.0f);
    // A fan of none fires nothing; the spacing divides by one less than the amount.
    r.Int("bulletAmount", bulletAmount, 1, 64);
}

void Data_ActionShootBulletOnce::Read(BossRecordReader& r) {
    Data_ActionShootBulletSpiral::Read(r);
    r.Int("damageLava", damageLava, 0, kMaxDamage);
    r.Int("amountBulletCrazy", amountBulletCrazy, 1, 64);
}

void Data_FireLine::Read(BossRecordReader& r) {
    r.Int("damageFire", damageFire, 0, kMaxDamage);
    r.Int("damageFireCrazy", damageFireCrazy, 0, kMaxDamage);
    // A sweep of zero speed never reaches its end.
    r.Float("speedRotate", speedRotate, 1.0f, 720.0f);
}
