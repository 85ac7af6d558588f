#pragma once

namespace ks {
class Character;
class GameObject;
class Health;
}  // namespace ks

// The game's rule for damage taken by a character: damage reduction, then armour less the shot's
// penetration, at least 1 per hit, tripled by a head shot. A health component without a character
// (a box or a barrel) takes the damage unchanged. Invulnerable or dead health takes nothing; the
// health component itself guards that before the rule runs.
class CharacterDamageRule {
public:
    // What the rule reads of the target and of the thing that hit it.
    struct Inputs {
        int damage = 0;
        int percentDamageReduce = 0;
        float amor = 0.0f;
        float percentAmorPenetration = 0.0f;
        bool isHeadShot = false;
    };

    // The damage a character takes (always at least 1, or 3 for a head shot).
    static int Compute(const Inputs& in);
    // The damage `character` takes from `damage` dealt by `instigator` (the projectile or the body
    // that touched it; may be null). Reads the character's stats record; without one, no reduction.
    static int DamageFor(const ks::Character& character, int damage, const ks::GameObject* instigator);
    // Makes `health` apply the rule. Health on an object without a character keeps damage unchanged.
    static void Install(ks::Health& health);
};
