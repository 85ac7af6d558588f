#pragma once
#include "platform/core/Vec2.h"

namespace ks {
class Random;
}

// The arithmetic of boss 3's launchers and of the attack choice that bosses 3 and 5 share.
namespace Boss3Rules {

// The spread of rocket i of n about z, in degrees: random in [−spread, +spread] when `random`,
// otherwise i mapped linearly from 0…n−1 onto −spread…+spread (0 for a single rocket).
float SpreadOf(int i, int n, float spread, bool randomSpread, ks::Random& random);

// A rocket's flight: the launcher's rotation − 90 turned by the spread.
struct Shot {
    ks::Vec2 direction;
    float rotation = 0.0f;  // degrees about z
};
Shot ShotOf(float launcherRotation, float spreadZ);

// Boss 3's next attack: 0…2 (0…1 when crazy), never the one chosen last.
int ChooseBoss3Attack(ks::Random& random, bool crazy, int lastIndex);
// Boss 5's next attack: 0…3 (2…3 when crazy), never the one chosen last.
int ChooseBoss5Attack(ks::Random& random, bool crazy, int lastIndex);

// The rotation about z (degrees) that turns a boss, whose art faces down, toward `target`: the aim
// angle of the bosses (0 for a point straight below, −90 to the left, −180 above, −270 to the right).
float AimAngle(ks::Vec2 from, ks::Vec2 target);

}  // namespace Boss3Rules
