/*
 * Answers whether an enemy can see the player and which state an alert or a call should send it
 * to. The distance and obstacle checks each look the player up again through Player(), and
 * SeesPlayer joins them. AlertBrain combines that result with the sniper test to pick the state.
 */
#include "ai/EnemySight.h"

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/physics/Physics2D.h"

namespace EnemySight {

ks::Character* Player() {
    GameManager* gm = GameManager::Instance;
    ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    // gm is known to be non-null once player is, because player was read from it.
    if (!player || gm->IsPlayerDead() || !player->gameObject().activeInHierarchy()) return nullptr;
    return player;
}

bool IsSniper(const ks::GameObject& enemy) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "AI_SNIPER_2" passes, "OLD_AI_SNIPER" does not.
    return enemy.name.rfind("AI_SNIPER", 0) == 0;
}

ks::ConeOfVision2D* ConeOf(ks::GameObject& enemy) {
    return enemy.GetComponentInChildren<ks::ConeOfVision2D>(true);
}

bool DistanceCheck(const ks::ConeOfVision2D& cone) {
    const ks::Character* player = Player();
    if (!player) return false;
    return ks::Vec2::Distance(cone.origin(), player->transform().position()) <= cone.visionRadius;
}

bool ObstacleCheck(const ks::ConeOfVision2D& cone) {
    const ks::Character* player = Player();
    // With no player nothing is reported in the way, so false means a clear line only after
    // DistanceCheck has passed, the order SeesPlayer uses.
    if (!player) return false;
    return IsLineBlocked(cone.origin(), player->transform().position(), cone.obstacleMask);
}

bool SeesPlayer(ks::GameObject& enemy) {
    const ks::ConeOfVision2D* cone = ConeOf(enemy);
    return cone && DistanceCheck(*cone) && !ObstacleCheck(*cone);
}

void AlertBrain(ks::AIBrain& brain) {
    const std::string state = brain.currentStateName();
    if (state == kShoot || state == kChase) return;
    ks::GameObject& self = brain.gameObject();
    brain.TransitionToState(SeesPlayer(self) || IsSniper(self) ? kShoot : kChase);
}

bool IsLineBlocked(ks::Vec2 from, ks::Vec2 to, ks::LayerMask mask) {
    const ks::Vec2 delta = to - from;
    const float d = delta.Length();
    // Points this close count as unblocked, which also keeps the division below away from zero.
    if (d < 1e-6f) return false;
    // The ray stops at the target, so obstacles behind it do not count: from (0, 0) to (3, 4) it
    // runs along (0.6, 0.8) for 5 units.
    return static_cast<bool>(
        ks::Physics2D::Raycast(from, delta / d, d, ks::QueryFilter(mask, nullptr, false)));
}

std::string CalledState(const ks::GameObject& enemy, const std::string& ordinary) {
    return IsSniper(enemy) ? kShoot : ordinary;
}

}  // namespace EnemySight
