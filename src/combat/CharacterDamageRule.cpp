/*
 * Install hangs a callback on the health component. On a hit it looks up the character, DamageFor
 * gathers the stats and the shot's properties, and Compute does the arithmetic; the result is
 * shown as a number and returned as the damage taken.
 */
#include "combat/CharacterDamageRule.h"

#include "combat/ProjectileDamageOnTouch.h"
#include "level/CharacterStat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "presentation/BubbleNumber.h"

int CharacterDamageRule::Compute(const Inputs& in) {
    // Multiplied before dividing, since whole-number division drops the fraction: 15 damage at 10
    // % reduction is 1350 / 100 = 13.
    const int reduced = ((100 - in.percentDamageReduce) * in.damage) / 100;
    // Also truncated: armour 5 at 50 % penetration counts as 2, so the 13 above becomes 11, or 33
    // for a head shot.
    const int armour = static_cast<int>(in.amor * (1.0f - in.percentAmorPenetration / 100.0f));
    int result = reduced - armour;
    // The floor comes before the tripling, so a fully absorbed head shot still deals 3.
    if (result <= 1) result = 1;
    if (in.isHeadShot) result *= 3;
    return result;
}

int CharacterDamageRule::DamageFor(const ks::Character& character, int damage,
                                   const ks::GameObject* instigator) {
    Inputs in;
    in.damage = damage;
    if (const auto* stat = const_cast<ks::Character&>(character).GetStats<CharacterStat>()) {
        in.percentDamageReduce = stat->percentDamageReduce;
        in.amor = stat->amor;
    }
    if (instigator)
        if (const auto* shot = instigator->GetComponent<ProjectileDamageOnTouch>()) {
            in.isHeadShot = shot->isHeadShot;
            in.percentAmorPenetration = shot->percentAmorPenetration;
        }
    return Compute(in);
}

void CharacterDamageRule::Install(ks::Health& health) {
    ks::Ref<ks::Health> self(&health);
    health.damageRule = [self](int damage, ks::GameObject* instigator) {
        const ks::Character* c = self ? self->gameObject().GetComponent<ks::Character>() : nullptr;
        const int taken = c ? DamageFor(*c, damage, instigator) : damage;
        // Every hit shows what it took, over the one it hit.
        if (self && taken > 0)
            BubbleNumber::Spawn(taken, self->transform().position() + ks::Vec2{0.0f, 1.0f});
        return taken;
    };
}
