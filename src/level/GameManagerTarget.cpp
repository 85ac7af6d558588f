// The player's target choice and the pending box or wall target (the rest of GameManager is in
// GameManager.cpp).
#include "level/CharacterSetup.h"
#include "level/EnemyBrain.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

constexpr float kBoxRangeMargin = 0.5f;
constexpr float kPendingCastRadius = 0.2f;

ks::PhysicsSystem* Physics(ks::Engine& engine) {
    return engine.GetSystem<ks::PhysicsSystem>();
}

// A shot is a body, not a line: an enemy whose centre line only grazes a wall's corner is not in
// the line of fire, or the soldier would stand and fire into the corner for ever.
bool FireBlocked(ks::Engine& engine, ks::Vec2 from, ks::Vec2 to, ks::LayerMask mask) {
    ks::PhysicsSystem* physics = Physics(engine);
    if (!physics) return false;
    const ks::Vec2 delta = to - from;
    return static_cast<bool>(
        physics->CircleCast(from, GameManager::kShotRadius, delta, delta.Length(), mask));
}

// An enemy whose brain hides it (a concealed ninja) is no target for the player.
bool IsTargetable(const ks::Character& enemy) {
    const auto* brain = dynamic_cast<const EnemyBrain*>(enemy.brain());
    return !brain || brain->IsCanTarget();
}

}  // namespace

float GameManager::PlayerRange() const {
    ks::Character* player = mainCharacter.Get();
    const CharacterStat* stat = player ? CharacterSetup::GetStat(*player) : nullptr;
    return stat ? stat->range : 0.0f;
}

ks::Transform* GameManager::GetAvailableEnemy() {
    ks::Character* player = mainCharacter.Get();
    if (!player || listCurrentEnemy.empty()) return nullptr;
    const ks::Vec2 p = player->transform().position();
    const float range = PlayerRange();
    ks::Character* best = nullptr;
    float bestDistance = 9999.0f;
    for (const ks::Ref<ks::Character>& ref : listCurrentEnemy) {
        ks::Character* e = ref.Get();
        if (!e || !IsTargetable(*e)) continue;
        const ks::Vec2 ep = e->transform().position();
        const float d = (ep - p).Length();
        if (d > range + e->GetSizeCharacter()) continue;
        if (FireBlocked(engine(), ep, p, layerMaskAllObstacle)) continue;
        if (d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    if (!best) return nullptr;
    ShowReticle(&best->gameObject());
    return &best->transform();
}

bool GameManager::CheckIfEnemyStillAvailable(ks::Transform* target) {
    ks::Character* player = mainCharacter.Get();
    if (!target || !player) return false;
    ks::Character* c = target->gameObject().GetComponent<ks::Character>();
    if (!c) return true;
    if (!IsTargetable(*c)) return false;
    const ks::Vec2 p = player->transform().position();
    const ks::Vec2 tp = target->position();
    if ((tp - p).Length() > PlayerRange() + c->GetSizeCharacter()) return false;
    return !FireBlocked(engine(), tp, p, layerMaskObstacleNotCountBox);
}

void GameManager::TrySetTargetBoxWallShootForPlayer(ks::Transform* target) {
    ks::Character* player = mainCharacter.Get();
    if (isGameOver || Paused || !target || !player) return;
    const ks::Vec2 p = player->transform().position();
    const ks::Vec2 tp = target->position();
    const float d = (tp - p).Length();
    // The same line of fire as for an enemy: a box whose line only a thin ray gets through would be
    // held as the target while every shot strikes the wall beside it, and the player never walks on.
    if (FireBlocked(engine(), p, tp, layerMaskObstacleNotCountBox) || d > PlayerRange() + kBoxRangeMargin) {
        tempTarget = &target->gameObject();
        ShowReticle(&target->gameObject());
        return;
    }
    if (levelMap) levelMap->DisablePathFinding();
    ShowReticle(&target->gameObject());
    player->target = &target->gameObject();
    if (levelMap) levelMap->MarkBoxTargeted(target->gameObject());
}

void GameManager::PickPendingTargetNear(ks::Vec2 point, float radius) {
    ks::Character* nearest = nullptr;
    float best = radius;
    for (const ks::Ref<ks::Character>& ref : listCurrentEnemy) {
        ks::Character* e = ref.Get();
        if (!e) continue;
        const float d = ks::Vec2::Distance(e->transform().position(), point);
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    if (!nearest || tempTarget.Get() == &nearest->gameObject()) return;
    tempTarget = &nearest->gameObject();
    ShowReticle(&nearest->gameObject());
}

void GameManager::ForgetTarget(const ks::GameObject* gone) {
    if (!gone) return;
    // The pool may hand the same object out again in this very frame as a box the player never
    // tapped; no reference to the old box may follow it there.
    if (tempTarget.Get() == gone) tempTarget.Reset();
    if (reticleTarget.Get() == gone) reticleTarget.Reset();
    if (ks::Character* player = mainCharacter.Get(); player && player->target.Get() == gone)
        player->target = nullptr;
}

void GameManager::UpdatePendingTarget() {
    ks::GameObject* pending = tempTarget.Get();
    if (!pending) return;
    // A box goes back to its pool inactive when it is destroyed or leaves the window: it is no
    // target any more, and keeping it would later stop the player's walk and shoot at nothing.
    if (!pending->activeInHierarchy()) {
        tempTarget.Reset();
        return;
    }
    counterForUpdateCircleCast -= engine().time().deltaTime;
    if (counterForUpdateCircleCast > 0.0f) return;
    counterForUpdateCircleCast = timeShouldUpdateCircleCast;
    ks::Character* player = mainCharacter.Get();
    if (!player) return;
    const ks::Vec2 p = player->transform().position();
    const ks::Vec2 delta = pending->transform().position() - p;
    const float d = delta.Length();
    if (d > PlayerRange() + kBoxRangeMargin) return;
    if (ks::PhysicsSystem* physics = Physics(engine()))
        if (physics->CircleCast(p, kPendingCastRadius, delta, d, layerMaskObstacleNotCountBox)) return;
    if (levelMap) levelMap->DisablePathFinding();
    if (player->target.Get() != pending) {
        player->target = pending;
        if (levelMap) levelMap->MarkBoxTargeted(*pending);
    }
    tempTarget.Reset();
}
