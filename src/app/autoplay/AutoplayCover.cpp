// How the bot uses walls and boxes: it shoots from spots that only the enemy it fights can see,
// steps behind cover to reload or when hurt badly, and closes in on a sniper from cover to cover
// (the rest of AutoplayBot is in AutoplayBot.cpp).
#include <cmath>

#include "app/autoplay/AutoplayBot.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"

namespace {

// Spots to shoot from round an enemy behind cover: rings at these distances, this many degrees
// apart, well inside the screen so that the tap is not moved.
constexpr float kVantageRadii[] = {2.8f, 3.6f};
constexpr float kVantageStepDegrees = 15.0f;
constexpr ks::Vec2 kTapHalfSize{4.8f, 7.5f};
constexpr float kOffScreenCost = 2.0f;
// Every other enemy that also sees a spot makes it this much worse than one a unit further away.
constexpr float kExposedCost = 3.0f;
// Spots looked at round the soldier for cover: rings this far out, this many degrees apart.
constexpr float kCoverRadii[] = {1.2f, 2.0f, 3.0f};
constexpr float kCoverStepDegrees = 30.0f;
// How long the soldier stays in cover before it looks out again.
constexpr double kCoverSeconds = 1.5;
constexpr double kReloadWaitSeconds = 3.0;
// Hops toward a sniper: this far a hop, and each brings it at least this much closer.
constexpr float kSniperHops[] = {2.0f, 3.0f, 4.0f};
constexpr float kSniperHopGain = 1.0f;
constexpr float kSniperHopDegrees = 20.0f;
constexpr double kSniperStuckSeconds = 4.0;

bool InTapArea(ks::Vec2 c, ks::Vec2 view) {
    return std::fabs(c.x - view.x) <= kTapHalfSize.x && std::fabs(c.y - view.y) <= kTapHalfSize.y;
}

}  // namespace

// The nearest free spot, on screen, not tapped in vain lately, with a clear line to the enemy and as
// few other enemies as can be with a line to it: one enemy at a time.
bool AutoplayBot::FindVantage(ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view, ks::Vec2& out) const {
    float best = 1e9f;
    for (float radius : kVantageRadii)
        for (float a = 0.0f; a < 360.0f; a += kVantageStepDegrees) {
            const ks::Vec2 c = enemy + ks::Vec2::FromAngle(a) * radius;
            // A spot off the screen is walked toward (see OnScreenToward), so it costs a little more.
            const float d = ks::Vec2::Distance(p, c) + (InTapArea(c, view) ? 0.0f : kOffScreenCost);
            if (d >= best || IsFutile(c) || !IsFree(c) || !LineClear(c, enemy) || IsHazard(c, false))
                continue;
            // The enemy fought is among those that see it.
            const float score = d + kExposedCost * static_cast<float>(ShootersSeeing(c, view, nullptr) - 1);
            if (score >= best) continue;
            best = score;
            out = c;
        }
    return best < 1e9f;
}

// `goal` when it can be touched; else the farthest free point toward it that can, for the soldier
// to walk on from once the screen has moved with it.
ks::Vec2 AutoplayBot::OnScreenToward(ks::Vec2 p, ks::Vec2 goal, ks::Vec2 view) const {
    if (InTapArea(goal, view)) return goal;
    for (float t = 0.9f; t > 0.15f; t -= 0.15f) {
        const ks::Vec2 q = p + (goal - p) * t;
        if (InTapArea(q, view) && IsFree(q)) return q;
    }
    return goal;
}

// Reloading, or hurt below the mark, with enemies in line: to the nearby spot that the fewest of them
// see (none while reloading, at most one otherwise), and a short stay there.
bool AutoplayBot::TakeCover(ks::Character& player, ks::Vec2 p, ks::Vec2 view) {
    const double now = engine_.time().time;
    const bool reloading = IsReloading(player);
    const bool hurt = HealthShare(player) < kCoverHealth;
    const int seeing = ShootersSeeing(p, view, nullptr);
    if (!reloading && !hurt) return false;
    const int allowed = reloading ? 0 : 1;
    if (seeing <= allowed) {
        // In cover with the gun reloading: it waits there, for about a reload's time (a gun that
        // only reloads once it is fired again would keep it waiting for ever).
        if (!reloading) {
            coverSince_ = -1.0;
            return false;
        }
        if (coverSince_ < 0.0) coverSince_ = now;
        if (now - coverSince_ > kReloadWaitSeconds) return false;
        // A walk still on its way into cover goes on.
        if (player.movementState == ks::CharacterMovementState::Walking && now >= coverUntil_) TapWorld(p);
        lastTap_.time = -1.0;
        return true;
    }
    float best = 1e9f;
    ks::Vec2 spot;
    for (float radius : kCoverRadii)
        for (float a = 0.0f; a < 360.0f; a += kCoverStepDegrees) {
            const ks::Vec2 c = p + ks::Vec2::FromAngle(a) * radius;
            if (!InTapArea(c, view) || IsFutile(c) || !IsSafeSpot(p, c, true)) continue;
            const int s = ShootersSeeing(c, view, nullptr);
            if (s > allowed) continue;
            const float score = radius + kExposedCost * static_cast<float>(s);
            if (score >= best) continue;
            best = score;
            spot = c;
        }
    if (best >= 1e9f) return false;
    TapWorld(spot);
    coverUntil_ = now + kCoverSeconds;
    return true;
}

// A sniper out of reach hits from afar: the soldier goes from one spot out of its line to the next,
// each closer, until it is near enough to shoot back. False when no such hop is left.
bool AutoplayBot::ApproachSniper(ks::Vec2 p, const ks::Character& sniper, ks::Vec2 view) {
    const ks::Vec2 s = sniper.transform().position();
    const float now = ks::Vec2::Distance(p, s);
    if (now <= kStandDistance) return false;
    // Hops that bring it no closer for a while lead round a wall with no way through: the way to a
    // spot in sight of the sniper is then found as for any enemy.
    const double time = engine_.time().time;
    if (sniperApproached_.Get() != &sniper || now < sniperBest_ - kSniperHopGain * 0.5f) {
        sniperApproached_ = const_cast<ks::Character*>(&sniper);
        sniperBest_ = now;
        sniperProgressTime_ = time;
    }
    if (time - sniperProgressTime_ > kSniperStuckSeconds) return false;
    const ks::Vec2 toward = (s - p).Normalized();
    float best = 1e9f;
    ks::Vec2 hop;
    for (float length : kSniperHops)
        for (float a = -80.0f; a <= 80.0f; a += kSniperHopDegrees) {
            const ks::Vec2 c = p + toward.Rotated(a) * length;
            const float left = ks::Vec2::Distance(c, s);
            if (left > now - kSniperHopGain || !InTapArea(c, view) || IsFutile(c) || !IsSafeSpot(p, c, false))
                continue;
            // Out of its line first; closer next.
            const float score = left + (LineClear(s, c) ? 100.0f : 0.0f);
            if (score >= best) continue;
            best = score;
            hop = c;
        }
    // Only a hop into cover is worth the detour; in the open the straight way is the short one.
    if (best >= 100.0f) return false;
    TapWorld(hop);
    return true;
}
