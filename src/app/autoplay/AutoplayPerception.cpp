// What the bot reads off the screen: shots in flight and where they go, ground that hurts or slows,
// the warnings of a boss's strikes, who has a line of fire to a spot, the soldier's own bars (the
// rest of AutoplayBot is in AutoplayBot.cpp).
#include <cmath>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "bosses/BossController.h"
#include "combat/IceCube.h"
#include "combat/Projectile.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/Health.h"
#include "platform/framework/StraightProjectile.h"
#include "platform/framework/Weapon.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {

const ks::LayerMask kSightBlockers =
    ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
// The soldier's body, and the room kept round it from a hurting area.
constexpr float kBodyRadius = 0.45f;
constexpr float kHazardMargin = 0.25f;
// A strike's warning ring covers this much round its centre.
constexpr float kWarningRadius = 1.2f;
// How far from the boss a line of strikes reaches.
constexpr float kStrikeLineLength = 8.0f;
// A boss turned further than this from its rest is aiming.
constexpr float kTurnedDegrees = 1.0f;
// The part of the screen round the camera the bot looks at.
constexpr ks::Vec2 kSeenHalfSize{5.5f, 9.5f};
// An enemy this close that comes for the soldier makes it "chased".
constexpr float kChasedDistance = 6.0f;
// Farther than this an enemy's shots scatter too wide to count.
constexpr float kShooterReach = 8.0f;

bool IsAlive(const ks::Character* c) {
    const ks::Health* h = c ? c->health() : nullptr;
    return c && c->gameObject().activeInHierarchy() && (!h || !h->IsDead());
}

bool OnScreen(ks::Vec2 point, ks::Vec2 view) {
    return std::fabs(point.x - view.x) <= kSeenHalfSize.x && std::fabs(point.y - view.y) <= kSeenHalfSize.y;
}

bool HurtsPlayer(const ks::GameObject& o) {
    const ks::DamageOnTouch* d = o.GetComponent<ks::DamageOnTouch>();
    return d && d->enabled() && d->targetLayerMask.Contains(ks::Layers::Player);
}

bool IsShot(const ks::GameObject& o) {
    return o.GetComponent<Projectile>() || o.GetComponent<ks::StraightProjectile>();
}

float ShotRadius(const ks::GameObject& o) {
    const ks::CircleCollider2D* c = o.GetComponent<ks::CircleCollider2D>();
    return c ? std::max(0.1f, c->radius()) : 0.2f;
}

// A boss with tentacles, turned away from its rest to face where they will strike.
bool TurnedToStrike(const ks::Character& boss) {
    if (std::fabs(boss.transform().rotation()) < kTurnedDegrees) return false;
    for (const ks::Transform* child : boss.transform().children())
        if (child->gameObject().name.rfind("Tentacle", 0) == 0) return true;
    return false;
}

}  // namespace

// The enemies' shots still flying, with the speed and heading their look shows.
std::vector<AutoplayBot::Shot> AutoplayBot::ShotsInFlight() const {
    std::vector<Shot> shots;
    const GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    const ks::GameObject* self = player ? &player->gameObject() : nullptr;
    for (const Projectile* p : engine_.scene().FindObjectsOfType<Projectile>()) {
        if (!p->shouldMove() || !p->enabled() || p->owner() == self || p->Direction.SqrLength() <= 0.0f)
            continue;
        const ks::Health* h = p->health();
        if (h && h->IsDead()) continue;
        const ks::Vec2 v = p->Direction.Normalized() * (p->Speed / 10.0f);
        ks::GameObject* shooter = p->owner();
        const bool heavy = shooter && (shooter->name.rfind("AI_SNIPER", 0) == 0 ||
                                       BossController::Find(*shooter) != nullptr);
        shots.push_back({p->transform().position(), v, ShotRadius(p->gameObject()), heavy, shooter});
    }
    for (const ks::StraightProjectile* p : engine_.scene().FindObjectsOfType<ks::StraightProjectile>()) {
        if (!p->enabled() || !HurtsPlayer(p->gameObject()) || p->direction.SqrLength() <= 0.0f) continue;
        shots.push_back(
            {p->transform().position(), p->direction.Normalized() * p->speed, ShotRadius(p->gameObject())});
    }
    return shots;
}

float AutoplayBot::TimeToReach(const Shot& shot, ks::Vec2 p, float reach) {
    const float speed2 = shot.velocity.SqrLength();
    if (speed2 <= 1e-6f) return -1.0f;
    const ks::Vec2 rel = p - shot.at;
    const float t = ks::Vec2::Dot(rel, shot.velocity) / speed2;
    // Already past the soldier, or too far off to matter yet.
    if (t < 0.0f || t > kDodgeHorizon) return -1.0f;
    const ks::Vec2 closest = shot.at + shot.velocity * t;
    return ks::Vec2::Distance(closest, p) < reach + shot.radius ? t : -1.0f;
}

bool AutoplayBot::IsHazard(ks::Vec2 point, bool chased) const {
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    if (physics) {
        for (const ks::Collider* c : physics->OverlapCircleAll(point, kBodyRadius + kHazardMargin)) {
            if (!c->isTrigger()) continue;
            const ks::GameObject& o = c->gameObject();
            // Shots are dodged as they fly; what stays put and hurts is kept off.
            if (HurtsPlayer(o) && !IsShot(o)) return true;
            if (chased && o.GetComponent<IceCube>()) return true;
        }
    }
    // A boss marks where its next strikes land before they do.
    const GameManager* gm = GameManager::Instance;
    if (!gm) return false;
    for (const ks::Ref<ks::Character>& ref : gm->listCurrentEnemy) {
        ks::Character* e = ref.Get();
        if (!IsAlive(e) || !BossController::Find(e->gameObject())) continue;
        const ks::Vec2 b = e->transform().position();
        // A boss that strikes with tentacles turns to face its mark first: the line it faces is
        // left before the warnings show.
        if (TurnedToStrike(*e)) {
            const ks::Vec2 front = ks::Vec2{0.0f, -1.0f}.Rotated(e->transform().rotation());
            const float t = ks::Vec2::Dot(point - b, front);
            if (t > 0.0f && t < kStrikeLineLength &&
                ks::Vec2::Distance(b + front * t, point) < kWarningRadius + kBodyRadius)
                return true;
        }
        for (const ks::SpriteRenderer* look : e->gameObject().GetComponentsInChildren<ks::SpriteRenderer>()) {
            if (look->gameObject().name.find("Warning") == std::string::npos) continue;
            const ks::Vec2 w = look->transform().position();
            if (ks::Vec2::Distance(w, point) < kWarningRadius + kBodyRadius) return true;
            // Strikes come one after another along the line the warnings mark, out from the boss.
            const ks::Vec2 along = w - b;
            const float length = along.Length();
            if (length <= 1e-3f) continue;
            const ks::Vec2 dir = along / length;
            const float t = ks::Vec2::Dot(point - b, dir);
            if (t > 0.0f && t < kStrikeLineLength &&
                ks::Vec2::Distance(b + dir * t, point) < kWarningRadius + kBodyRadius)
                return true;
        }
    }
    return false;
}

bool AutoplayBot::IsSafeSpot(ks::Vec2 from, ks::Vec2 spot, bool chased) const {
    if (!IsFree(spot) || IsHazard(spot, chased)) return false;
    ks::PhysicsSystem* physics = engine_.GetSystem<ks::PhysicsSystem>();
    const ks::Vec2 d = spot - from;
    // A straight walk: a step that needs a way round takes too long to get out of a shot's way.
    return !physics || d.SqrLength() <= 0.0f ||
           !physics->CircleCast(from, kBodyRadius * 0.8f, d, d.Length(),
                                ks::QueryFilter(kSightBlockers, nullptr, false));
}

int AutoplayBot::ShootersSeeing(ks::Vec2 point, ks::Vec2 view, const ks::Character* except) const {
    int seeing = 0;
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        const ks::Character* e = ref.Get();
        if (e == except || !IsAlive(e)) continue;
        const ks::Vec2 ep = e->transform().position();
        if (OnScreen(ep, view) && ks::Vec2::Distance(ep, point) < kShooterReach && LineClear(ep, point))
            ++seeing;
    }
    return seeing;
}

float AutoplayBot::HealthShare(const ks::Character& player) const {
    const ks::Health* h = player.health();
    if (!h || h->maximumHealth <= 0) return 1.0f;
    return static_cast<float>(h->currentHealth) / static_cast<float>(h->maximumHealth);
}

// The gun's bar shows the reload.
bool AutoplayBot::IsReloading(const ks::Character& player) const {
    auto& object = const_cast<ks::GameObject&>(player.gameObject());
    const ks::Weapon* gun = object.GetComponentInChildren<ks::Weapon>();
    if (!gun) return false;
    const ks::WeaponState s = gun->currentState();
    return s == ks::WeaponState::Reload || s == ks::WeaponState::ReloadNeeded;
}

const ks::Character* AutoplayBot::BossOnScreen(ks::Vec2 view) const {
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        ks::Character* e = ref.Get();
        if (IsAlive(e) && OnScreen(e->transform().position(), view) && BossController::Find(e->gameObject()))
            return e;
    }
    return nullptr;
}

// A sniper is known by its long gun.
bool AutoplayBot::IsSniper(const ks::Character& enemy) {
    return enemy.gameObject().name.rfind("AI_SNIPER", 0) == 0;
}

bool AutoplayBot::IsChased(ks::Vec2 p, ks::Vec2 view) const {
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        const ks::Character* e = ref.Get();
        if (!IsAlive(e)) continue;
        const ks::Vec2 ep = e->transform().position();
        if (OnScreen(ep, view) && ks::Vec2::Distance(ep, p) < kChasedDistance &&
            e->movementState == ks::CharacterMovementState::Walking)
            return true;
    }
    return false;
}
