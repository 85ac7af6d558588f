/*
 * Spreads one stats record over the parts of a character: health, movement, animation, weapon and
 * touch damage. Each part is looked up first and skipped when the character lacks it, so the same
 * routine serves players, enemies and bosses. The record is stored on the character at the start,
 * and the character is notified at the end.
 */
#include "level/CharacterSetup.h"

#include "level/CharacterLooks.h"
#include "level/DataResourceInGame.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/Health.h"
#include "presentation/SkeletonAnimationController.h"

namespace {

constexpr ks::Vec2 kTouchKnockback{200.0f, 200.0f};

// Uses the weapon kind's number as an index into listWeapon. A number outside the list, or no
// resources, leaves the holder's weapon as it was.
void ApplyWeapon(ks::Character& character, const CharacterStat& stat, const DataResourceInGame* resources) {
    auto* handle = character.FindAbility<ks::CharacterHandleWeapon>();
    if (!handle || !resources) return;
    const int kind = static_cast<int>(stat.pistolState);
    if (kind < 0 || kind >= static_cast<int>(resources->listWeapon.size())) return;
    handle->initialWeapon = resources->listWeapon[static_cast<size_t>(kind)];
    // Once the ability has made its first weapon, a new record swaps it for the new kind's.
    if (handle->initialized()) handle->ChangeWeapon(handle->initialWeapon);
}

}  // namespace

CharacterStat* CharacterSetup::GetStat(ks::Character& character) {
    return character.GetStats<CharacterStat>();
}

void CharacterSetup::SetUpCharacterData(ks::Character& character, const CharacterStat& stat,
                                        const DataResourceInGame* resources) {
    character.SetStats(stat);
    if (ks::Health* health = character.health()) {
        health->initialHealth = stat.health;
        health->maximumHealth = stat.health;
        // Health is filled to the new maximum, so setting up a wounded character again also heals
        // it.
        health->ResetHealthToMaxHealth();
    }
    // A speed of 5 with a reduction of 20 percent walks at 4.
    if (auto* movement = character.FindAbility<ks::CharacterMovement>())
        movement->SetWalkSpeed(stat.moveSpeed * (1.0f - stat.percentMSReduce / 100.0f));
    if (auto* anim = character.gameObject().GetComponentInChildren<SkeletonAnimationController>(true)) {
        anim->SetTypeWeapon(static_cast<int>(stat.pistolState));
        anim->SetTimeShoot(stat.shootSpeed);
        // Soldiers show the gun they carry; a skeleton without gun skins (a boss) keeps its look.
        if (anim->skeletonAnimation)
            anim->skeletonAnimation->ApplySkin(CharacterLooks::WeaponSkin(stat.pistolState));
    }
    ApplyWeapon(character, stat, resources);
    if (character.characterType == ks::CharacterType::AI)
        if (auto* touch = character.gameObject().GetComponent<ks::DamageOnTouch>()) {
            touch->damageCaused = stat.gunDamage;
            touch->damageCausedKnockbackForce = kTouchKnockback;
            touch->damageTakenKnockbackForce = kTouchKnockback;
        }
    // Comes last, so whoever reacts to the change finds health, speed and weapon already updated.
    character.RefreshSize();
    character.NotifyStatsChanged();
}
