// The bot's pace in a fight: when it holds its ground instead of walking on (the rest of
// AutoplayBot is in AutoplayBot.cpp).
#include "app/autoplay/AutoplayBot.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

bool AutoplayBot::IsFiringAtEnemy(const ks::Character& player) const {
    if (player.movementState == ks::CharacterMovementState::Walking) return false;
    // A reticle on an enemy that no shot has left for a while (a wall's corner between them) is no
    // fight: the soldier has to move for a line.
    if (engine_.time().time - lastShotTime_ > kSilentGunSeconds && !IsReloading(player)) return false;
    const ks::GameObject* target = player.target.Get();
    if (!target || !target->activeInHierarchy()) return false;
    const ks::Character* enemy = target->GetComponent<ks::Character>();
    return enemy && enemy != &player && enemy->health() && !enemy->health()->IsDead();
}

// A kill calls the dead enemy's neighbours to its body: the soldier waits for them where it stands
// for a moment, so that they come into its reach one after another.
bool AutoplayBot::HoldAfterKill(ks::Character& player, ks::Vec2 p) {
    const GameManager* gm = GameManager::Instance;
    const double now = engine_.time().time;
    if (gm->totalTroopKill != killsSeen_) {
        killsSeen_ = gm->totalTroopKill;
        killTime_ = now;
    }
    // Shot at while waiting (from behind cover, say): waiting is over, the bot goes for the shooter.
    const int health = player.health() ? player.health()->currentHealth : 0;
    const bool hurt = health < healthSeen_;
    healthSeen_ = health;
    if (hurt) killTime_ = -1.0;
    if (killTime_ < 0.0 || now - killTime_ > kHoldAfterKillSeconds) return false;
    if (player.movementState == ks::CharacterMovementState::Walking) TapWorld(p);
    lastTap_.time = -1.0;
    return true;
}

// An enemy that comes closer on its own is awaited where the soldier stands: it walks into the
// pistol's reach alone instead of the soldier walking on into the ones behind it.
bool AutoplayBot::AwaitEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy) {
    // Judged by the enemy's own steps, not the soldier's.
    const bool coming =
        awaitedSeen_ && ks::Vec2::Distance(p, enemy) < ks::Vec2::Distance(p, awaitedAt_) - kComingDistance;
    awaitedSeen_ = true;
    awaitedAt_ = enemy;
    if (!coming) return false;
    if (player.movementState == ks::CharacterMovementState::Walking) TapWorld(p);
    lastTap_.time = -1.0;
    return true;
}
