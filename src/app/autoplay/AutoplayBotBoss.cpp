// The bot against a boss: out of the way of what the boss is about to do, as a player who has met it
// before would (the rest of AutoplayBot is in AutoplayBot.cpp).
#include <cmath>
#include <string>

#include "app/autoplay/AutoplayBot.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossController.h"
#include "combat/Projectile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/framework/Character.h"
#include "platform/render/SpriteRenderer.h"

// A boss winding up (its charge animation on screen) is about to rush down the screen or fire at the
// soldier: step out of that line once per wind-up, as a player who has seen it before would.
bool AutoplayBot::DodgeBossCharge(ks::Vec2 p, const ks::Character& enemy) {
    if (!enemy.gameObject().GetComponent<BossController>()) return false;
    const double now = engine_.time().time;
    const ks::Vec2 boss = enemy.transform().position();
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(const_cast<ks::Character&>(enemy).gameObject());
    auto current = s ? s->GetState().GetCurrent(0) : nullptr;
    const std::string name = current ? current->GetAnimationName() : std::string();
    const bool windUp = name.rfind("charge", 0) == 0;
    const bool striking = name.rfind("release", 0) == 0 || name == "dash";
    // A warning ring on the ground marks where the boss will strike.
    for (const ks::SpriteRenderer* ring :
         const_cast<ks::Character&>(enemy).gameObject().GetComponentsInChildren<ks::SpriteRenderer>()) {
        if (ring->sprite != "fx/range_ring") continue;
        const ks::Vec2 at = ring->transform().position();
        if (ks::Vec2::Distance(at, p) > ring->size.value_or(ks::Vec2{1.0f, 1.0f}).x * 0.5f + 0.6f) continue;
        if (now - lastDodge_ < 1.0) return true;
        const ks::Vec2 line = (at - boss).Length() > 0.1f ? (at - boss).Normalized() : ks::Vec2{0.0f, -1.0f};
        return StepAside(p, boss, boss, line, ring->size.value_or(ks::Vec2{1.0f, 1.0f}).x * 0.5f + 1.0f);
    }
    // Stepped aside already: stay off the line until the rush or the shot is over.
    if (now - lastDodge_ < 3.0 && (windUp || striking)) return true;
    if (windUp) {
        // A rush goes straight down; a shot goes where the soldier stands now.
        const ks::Vec2 line = name.find("dash") != std::string::npos || (p - boss).Length() < 0.1f
                                  ? ks::Vec2{0.0f, -1.0f}
                                  : (p - boss).Normalized();
        return StepAside(p, boss, boss, line, 3.0f);
    }
    if (striking) return false;
    // A boss's bullet on its way to the soldier: out of its path.
    for (const Projectile* shot : engine_.scene().FindObjectsOfType<Projectile>()) {
        if (shot->owner() != &enemy.gameObject() || !shot->gameObject().activeInHierarchy()) continue;
        const ks::Vec2 at = shot->transform().position();
        const ks::Vec2 dir =
            shot->Direction.Length() > 0.01f ? shot->Direction.Normalized() : ks::Vec2{0.0f, -1.0f};
        const ks::Vec2 rel = p - at;
        const float ahead = rel.x * dir.x + rel.y * dir.y;
        const float aside = std::fabs(rel.x * dir.y - rel.y * dir.x);
        if (ahead > 0.0f && ahead < 4.0f && aside < 0.8f && StepAside(p, boss, at, dir, 1.6f)) {
            // A sidestep from a bullet is no stand against a wind-up.
            lastDodge_ = -100.0;
            return true;
        }
    }
    return false;
}

// Steps out of the line of fire that runs from `from` along `line`: `by` units across it (to the
// side the soldier already leans to first), backing away from the boss at `boss` when the sides are
// walled, and never so close to the boss that the touch would only aim at it. Remembered as a dodge.
bool AutoplayBot::StepAside(ks::Vec2 p, ks::Vec2 boss, ks::Vec2 from, ks::Vec2 line, float by) {
    const ks::Vec2 across{-line.y, line.x};
    const auto offLine = [&](ks::Vec2 q) {
        const ks::Vec2 d = q - from;
        return std::fabs(d.x * line.y - d.y * line.x);
    };
    const float lean = (p - from).x * across.x + (p - from).y * across.y >= 0.0f ? 1.0f : -1.0f;
    for (const float back : {0.0f, 1.5f, 3.0f})
        for (const float side : {lean, -lean}) {
            const ks::Vec2 to = p + across * (by * side) + line * back;
            if (offLine(to) < by * 0.65f || ks::Vec2::Distance(to, boss) < 2.6f || !IsFree(to)) continue;
            lastDodge_ = engine_.time().time;
            TapWorld(to);
            return true;
        }
    return false;
}
