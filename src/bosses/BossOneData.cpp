#include "bosses/BossOneData.h"

#include "bosses/BossRecordReader.h"

namespace {
constexpr float kMaxSeconds = 60.0f;
constexpr int kMaxDamage = 1000;
// Shorter than this and a timer of the attack would end within its first frame, or divide by zero.
constexpr float kMinSeconds = 0.05f;
}  // namespace

void Data_ActionShootCannon::Read(BossRecordReader& r) {
    r.Float("minimumAngleToAim", minimumAngleToAim, 0.1f, 45.0f);
    r.Int("damage", damage, 0, kMaxDamage);
    r.Float("timeChargeCannonNormal", timeChargeCannonNormal, kMinSeconds, kMaxSeconds);
    r.Float("timeChargeCannonCrazy", timeChargeCannonCrazy, kMinSeconds, kMaxSeconds);
    // A turn of zero would never bring the cannon back.
    r.Float("speedRotateCannon", speedRotateCannon, 0.1f, 90.0f);
}

void Data_ActionShootMachineGun::Read(BossRecordReader& r) {
    r.Int("damage", damage, 0, kMaxDamage);
    r.Float("timeInState", timeInState, kMinSeconds, kMaxSeconds);
}

void Data_ActionDash::Read(BossRecordReader& r) {
    r.Float("chargeTime", chargeTime, kMinSeconds, kMaxSeconds);
    r.Float("dashDuration", dashDuration, kMinSeconds, kMaxSeconds);
    r.Float("timeWaitToJumpBack", timeWaitToJumpBack, 0.0f, kMaxSeconds);
    r.Int("damage", damage, 0, kMaxDamage);
}
