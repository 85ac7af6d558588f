/*
 * Gives the bomb the player's position as two plain numbers, read once per call. Another kind of
 * projectile, or a missing player, leaves the projectile as it came.
 */
#include "combat/ThrowWeapon.h"

#include "combat/ProjectileBoom.h"
#include "level/GameManager.h"
#include "platform/framework/Character.h"

void ThrowWeapon::PrepareProjectile(Projectile& projectile) {
    auto* bomb = dynamic_cast<ProjectileBoom*>(&projectile);
    const ks::Character* player =
        GameManager::Instance ? GameManager::Instance->mainCharacter.Get() : nullptr;
    if (!bomb || !player) return;
    const ks::Vec2 at = player->transform().position();
    bomb->SetTarget(at.x, at.y);
}
