// How the bot fights a boss: it stands within the gun's reach but clear of the boss's body, shoots
// while nothing comes, steps round the boss out of a beam's sweep, and sidesteps a rush as it would a
// shot (the rest of AutoplayBot is in AutoplayBot.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

namespace {

// The ring the soldier keeps round the boss: in reach, and out of its body's and first strikes' way.
constexpr float kNearest = 2.4f;
constexpr float kRing = 3.8f;
constexpr float kFarthest = 4.6f;
constexpr float kRingStepDegrees = 20.0f;
// A beam sweeps this many degrees either side of where it first points (at the soldier).
constexpr float kSweepDegrees = 45.0f;
constexpr float kSweepMargin = 20.0f;
constexpr float kBeamReach = 10.5f;
// A boss that covers ground faster than this is rushing; its body is this wide.
constexpr float kRushSpeed = 4.0f;
constexpr float kRushRadius = 1.0f;

// The boss carries a beam or a fire line (shown or not): its sweep is kept out of all fight long, as
// a player who has met this boss does. The same front is where its fans of bullets and its lava
// balls go, aimed as they are where the soldier stood when the boss turned to it.
bool HasBeam(const ks::GameObject& boss) {
    for (const ks::Transform* child : boss.transform().children()) {
        const std::string& name = child->gameObject().name;
        if (name.rfind("Beam", 0) == 0 || name.rfind("FireLine", 0) == 0) return true;
    }
    return false;
}

// Inside the fan the beam sweeps: below the boss (its front at rest), within its length.
bool InSweep(ks::Vec2 point, ks::Vec2 boss, float bossRotation) {
    const ks::Vec2 front = ks::Vec2{0.0f, -1.0f}.Rotated(bossRotation);
    const ks::Vec2 to = point - boss;
    return to.Length() < kBeamReach && ks::AngleBetween(front, to) < kSweepDegrees + kSweepMargin;
}

}  // namespace

bool AutoplayBot::FightBoss(ks::Character& player, ks::Vec2 p, const ks::Character& boss) {
    const double now = engine_.time().time;
    const ks::Vec2 b = boss.transform().position();
    const ks::Vec2 from = p - b;
    const float d = from.Length();
    const bool beam = HasBeam(boss.gameObject());
    const float rotation = boss.transform().rotation();
    const bool inBeam = beam && InSweep(p, b, rotation);
    const bool wellPlaced = d >= kNearest && d <= kFarthest && LineClear(p, b);
    if (wellPlaced && !inBeam) return false;
    // The spot on the ring nearest the soldier that is safe, has a line to the boss and lies out of
    // a beam's sweep.
    float best = 1e9f;
    ks::Vec2 spot;
    const float bearing = std::atan2(from.y, from.x) * 57.2957795f;
    for (float a = 0.0f; a < 360.0f; a += kRingStepDegrees) {
        const ks::Vec2 c = b + ks::Vec2::FromAngle(bearing + a) * kRing;
        if (beam && InSweep(c, b, rotation)) continue;
        const float walk = ks::Vec2::Distance(p, c);
        if (walk >= best || IsFutile(c) || !IsSafeSpot(p, c, false) || !LineClear(c, b)) continue;
        best = walk;
        spot = c;
    }
    if (best >= 1e9f) return false;
    TapWorld(spot);
    bossMoveTime_ = now;
    (void)player;
    return true;
}

// A rush is seen as the boss moving fast: it is a shot as wide as the boss.
void AutoplayBot::AddBossRush(std::vector<Shot>& shots, ks::Vec2 view) {
    const double now = engine_.time().time;
    const ks::Character* boss = BossOnScreen(view);
    if (!boss) {
        bossSeenTime_ = -1.0;
        return;
    }
    const ks::Vec2 b = boss->transform().position();
    if (bossSeenTime_ >= 0.0 && now > bossSeenTime_) {
        const ks::Vec2 v = (b - bossSeenAt_) / static_cast<float>(now - bossSeenTime_);
        if (v.Length() > kRushSpeed) shots.push_back({b, v, kRushRadius, true});
    }
    bossSeenAt_ = b;
    bossSeenTime_ = now;
}
