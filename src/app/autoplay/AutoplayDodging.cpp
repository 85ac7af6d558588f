// The bot's footwork: a step across the line of a shot that would reach the soldier soon, a step off
// ground that hurts, and walks that go round such ground (the rest of AutoplayBot is in
// AutoplayBot.cpp).
#include <cmath>

#include "app/autoplay/AutoplayBot.h"
#include "bosses/BossController.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

namespace {

// The soldier's body and the room a shot is given to pass it by.
constexpr float kBodyRadius = 0.45f;
constexpr float kPassRoom = 0.2f;
// Side steps tried, shortest first; a step takes about this long before the next look.
constexpr float kDodgeSteps[] = {1.3f, 1.9f, 2.6f};
constexpr double kDodgeSeconds = 0.5;
// A shot that reaches the soldier sooner than this cannot be walked away from any more.
constexpr float kTooLate = 0.08f;
// Spots looked at to get off hurting ground: rings this far out, this many degrees apart.
constexpr float kLeaveRadii[] = {1.5f, 2.5f, 3.5f};
constexpr float kLeaveStepDegrees = 30.0f;
constexpr float kFarLeaveRadii[] = {4.5f, 5.5f};
// An enemy closer than this strikes with a blade or point-blank: the soldier backs away this far
// (its own legs are quicker), then shoots again.
constexpr float kTooClose = 1.8f;
constexpr float kBackOff[] = {2.6f, 2.0f, 1.5f};
constexpr float kBackOffDegrees[] = {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f};
// Turns tried, either way, for a walk whose end is on hurting ground.
constexpr float kSteerDegrees[] = {30.0f, 60.0f, 90.0f};

}  // namespace

// The shot that reaches the soldier first decides the step: across its line, to the side the soldier
// already stands on, to a spot no other shot crosses.
bool AutoplayBot::Dodge(ks::Character& player, ks::Vec2 view) {
    const double now = engine_.time().time;
    const ks::Vec2 p = player.transform().position();
    std::vector<Shot> shots = ShotsInFlight();
    AddBossRush(shots, view);
    // A soldier trading fire with a rifleman wins by shooting on: only a shot that hurts badly, or
    // one from another enemy than the one it fights, is worth breaking that off for.
    // While the gun reloads there is no fire to break off.
    const ks::GameObject* fighting =
        IsFiringAtEnemy(player) && !IsReloading(player) ? player.target.Get() : nullptr;
    const Shot* first = nullptr;
    float soonest = kDodgeHorizon + 1.0f;
    for (const Shot& s : shots) {
        if (fighting && !s.heavy && s.shooter == fighting) continue;
        const float t = TimeToReach(s, p, kBodyRadius + kPassRoom);
        if (t >= kTooLate && t < soonest) {
            soonest = t;
            first = &s;
        }
    }
    if (!first) return false;
    // A step already under way is let finish.
    if (now < dodgingUntil_ && player.movementState == ks::CharacterMovementState::Walking) return true;
    const ks::Vec2 along = first->velocity.Normalized();
    const ks::Vec2 across{-along.y, along.x};
    const float side = ks::Vec2::Cross(along, p - first->at) >= 0.0f ? 1.0f : -1.0f;
    for (float step : kDodgeSteps)
        for (float turn : {side, -side}) {
            // Slightly back along the shot's way as well: that keeps the step short of the walls
            // the shot came past.
            const ks::Vec2 spot = p + across * (step * turn) - along * (0.2f * step);
            if (!IsSafeSpot(p, spot, false)) continue;
            bool crossed = false;
            for (const Shot& s : shots) crossed = crossed || TimeToReach(s, spot, kBodyRadius) >= 0.0f;
            if (crossed) continue;
            TapWorld(spot);
            dodgingUntil_ = now + kDodgeSeconds;
            // A dodge that cannot start is not a way that failed.
            lastTap_.time = -1.0;
            return true;
        }
    return false;
}

bool AutoplayBot::LeaveHazard(ks::Character& player, ks::Vec2 p, ks::Vec2 view) {
    const bool chased = IsChased(p, view);
    if (!IsHazard(p, chased)) return false;
    // A way out already taken is walked to its end.
    const double now = engine_.time().time;
    if (player.movementState == ks::CharacterMovementState::Walking && now < dodgingUntil_) return true;
    for (float radius : kLeaveRadii)
        for (float a = 0.0f; a < 360.0f; a += kLeaveStepDegrees) {
            // Up the level first: that is where the soldier is going anyway.
            const ks::Vec2 spot = p + ks::Vec2::FromAngle(90.0f + a) * radius;
            if (!IsSafeSpot(p, spot, chased)) continue;
            TapWorld(spot);
            dodgingUntil_ = now + kDodgeSeconds;
            return true;
        }
    // Hemmed in by walls: farther, round them.
    for (float radius : kFarLeaveRadii)
        for (float a = 0.0f; a < 360.0f; a += kLeaveStepDegrees) {
            const ks::Vec2 spot = p + ks::Vec2::FromAngle(90.0f + a) * radius;
            if (!IsFree(spot) || IsHazard(spot, chased)) continue;
            TapWorld(spot);
            dodgingUntil_ = now + 2.0 * kDodgeSeconds;
            return true;
        }
    return false;
}

ks::Vec2 AutoplayBot::SteerClear(ks::Vec2 p, ks::Vec2 goal) const {
    if (!IsHazard(goal, false)) return goal;
    const ks::Vec2 d = goal - p;
    for (float turn : kSteerDegrees)
        for (float sign : {1.0f, -1.0f}) {
            const ks::Vec2 spot = p + d.Rotated(turn * sign);
            if (!IsHazard(spot, false)) return spot;
        }
    return goal;
}

// The nearest enemy has come to arm's length: step back from it, away from the others' reach too.
bool AutoplayBot::BackAway(ks::Character& player, ks::Vec2 p, ks::Vec2 view) {
    const ks::Character* close = nullptr;
    float nearest = kTooClose;
    for (const ks::Ref<ks::Character>& ref : GameManager::Instance->listCurrentEnemy) {
        ks::Character* e = ref.Get();
        const ks::Health* h = e ? e->health() : nullptr;
        if (!e || !e->gameObject().activeInHierarchy() || (h && h->IsDead())) continue;
        // A boss's reach is its own: the boss fight keeps the soldier off it.
        if (BossController::Find(e->gameObject())) continue;
        const float d = ks::Vec2::Distance(e->transform().position(), p);
        if (d < nearest) {
            nearest = d;
            close = e;
        }
    }
    if (!close) return false;
    if (player.movementState == ks::CharacterMovementState::Walking && engine_.time().time < dodgingUntil_)
        return true;
    const ks::Vec2 away =
        nearest > 1e-3f ? (p - close->transform().position()) / nearest : ks::Vec2{0.0f, -1.0f};
    const bool chased = true;
    for (float length : kBackOff)
        for (float turn : kBackOffDegrees) {
            const ks::Vec2 spot = p + away.Rotated(turn) * length;
            if (!IsSafeSpot(p, spot, chased)) continue;
            TapWorld(spot);
            dodgingUntil_ = engine_.time().time + kDodgeSeconds;
            lastTap_.time = -1.0;
            (void)view;
            return true;
        }
    return false;
}
