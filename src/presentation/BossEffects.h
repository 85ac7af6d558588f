#pragma once
#include "level/ObjectPooling.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {
class Engine;
class GameObject;
}  // namespace ks

// The pooled effects of boss fights, made on demand in the running scene: a ring marking the spot
// an attack is about to hit (a dash's end, a shard's or a lava ball's landing) and a short burst of
// particles that goes back to its pool once it has played out. Attacks call the two statics; an
// effect never outlives its scene.
class BossEffects : public ks::Behaviour {
public:
    static constexpr const char* kSpotTemplate = "FxSpotMark";
    static constexpr const char* kBurstTemplate = "FxBurst";
    // A one-off burst that destroys itself (a boss turning crazy).
    static constexpr const char* kCrazyBurstTemplate = "FxBossCrazyBurst";

    ObjectPooling<ks::GameObject> spots;
    ObjectPooling<ks::GameObject> bursts;

    // Registers the effect templates in `engine` (again is harmless).
    static void Register(ks::Engine& engine);
    // Shows a ring of `radius` at `at` for `seconds` of game time, then it goes back to its pool.
    // Returns the ring (to move it while it is up), or null for a radius or time that is not
    // positive.
    static ks::GameObject* MarkSpot(ks::Engine& engine, ks::Vec2 at, float radius, float seconds);
    // Takes a ring of MarkSpot down before its time (its attack ended early); nothing for null or a
    // ring already down.
    static void EndSpot(ks::GameObject* spot);
    // Plays a burst of `color` at `at`; it goes back to its pool when its last particle dies.
    static ks::GameObject* Burst(ks::Engine& engine, ks::Vec2 at, ks::Color color);
    // The scene's effects object (made when missing).
    static BossEffects& Of(ks::Engine& engine);
    static void ResetStatics();
};
