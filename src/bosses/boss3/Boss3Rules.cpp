/*
 * Turns a launcher's rotation and spread into shot directions, and draws the next attack so that
 * none comes twice in a row.
 */
#include "bosses/boss3/Boss3Rules.h"

#include <cmath>

#include "bosses/BossAim.h"
#include "platform/core/Random.h"

namespace Boss3Rules {

float SpreadOf(int i, int n, float spread, bool randomSpread, ks::Random& random) {
    if (randomSpread) return random.Range(-spread, spread);
    if (n < 2) return 0.0f;
    // With n = 3 and spread 10 the rockets get −10, 0 and 10; the return above keeps n = 1 from
    // dividing by zero.
    return -spread + 2.0f * spread * static_cast<float>(i) / static_cast<float>(n - 1);
}

Shot ShotOf(float launcherRotation, float spreadZ) {
    // Launcher at 0 with spread 10: b is −90 and the shot flies at −80.
    const float b = launcherRotation - 90.0f;
    return {ks::Vec2::FromAngle(b + spreadZ), b + spreadZ};
}

namespace {

// A draw from [min, max) that differs from `last`; the range always holds two values, so the loop
// ends.
int DrawOtherThan(ks::Random& random, int min, int max, int last) {
    int pick = random.Range(min, max);
    while (pick == last) pick = random.Range(min, max);
    return pick;
}

}  // namespace

int ChooseBoss3Attack(ks::Random& random, bool crazy, int lastIndex) {
    return DrawOtherThan(random, 0, crazy ? 2 : 3, lastIndex);
}

int ChooseBoss5Attack(ks::Random& random, bool crazy, int lastIndex) {
    // A crazy boss draws from 2 and 3 only, so after 2 comes 3.
    return crazy ? DrawOtherThan(random, 2, 4, lastIndex) : DrawOtherThan(random, 0, 4, lastIndex);
}

float AimAngle(ks::Vec2 from, ks::Vec2 target) {
    return BossAim::AimAngle(target - from);
}

}  // namespace Boss3Rules
