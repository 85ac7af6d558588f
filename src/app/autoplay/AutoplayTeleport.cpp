// The bot's use of teleporter pads: a way up walled off is taken through a pad on screen whose pair
// stands higher, as a player who sees both ends of it would (the rest of AutoplayBot is in
// AutoplayBot.cpp).
#include <cmath>

#include "app/autoplay/AutoplayBot.h"
#include "combat/Teleporter.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"

namespace {

// A pad whose pair lands at least this much higher leads up.
constexpr float kUpGain = 1.0f;
// Pads this far from the camera's centre are on screen.
constexpr ks::Vec2 kSeenHalfSize{5.5f, 9.5f};

}  // namespace

bool AutoplayBot::TakeTeleporter(const ks::Character& player, ks::Vec2 p, ks::Vec2 view) {
    const Teleporter* best = nullptr;
    float nearest = 1e9f;
    for (const Teleporter* pad : engine_.scene().FindObjectsOfType<Teleporter>()) {
        const Teleporter* pair = pad->Destination.Get();
        if (!pair || pair == pad || !pad->enabled()) continue;
        const ks::Vec2 at = pad->transform().position();
        if (std::fabs(at.x - view.x) > kSeenHalfSize.x || std::fabs(at.y - view.y) > kSeenHalfSize.y)
            continue;
        // Only a pad that gets the soldier higher than it has been, and not one it stands on (it
        // has just come out there, or the jump is on).
        if (pair->transform().position().y < std::max(at.y, bestHeight_) + kUpGain) continue;
        const float d = ks::Vec2::Distance(at, p);
        if (d < 0.6f || d >= nearest || IsFutile(at)) continue;
        nearest = d;
        best = pad;
    }
    if (!best) return false;
    (void)player;
    TapWorld(best->transform().position());
    return true;
}
