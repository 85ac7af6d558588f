#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/input/PointerReceiver.h"
#include "platform/tilemap/Cell.h"

namespace ks {
class Health;
class SpriteRenderer;
}  // namespace ks
class GameManager;

// A breakable box or wall placed by the tile-map renderer for a box tile. The player can tap it to
// shoot at it; it explodes when its health dies and goes back to its pool when it falls below the
// render window.
class BoxWall : public ks::Behaviour, public ks::PointerReceiver {
public:
    // Priority of a box's tap among pointer receivers: under the interface, over the map's touch area.
    static constexpr int kTapPriority = 10;
    // Tapping boxes is enabled (the tutorial switches it).
    static bool Working;

    ks::Ref<ks::SpriteRenderer> spriteRen;
    ks::Ref<ks::Health> _health;
    // The tile cell this box stands for.
    ks::Cell storePosition;
    // The level it stands in (its pools, renderer and the player's targets): given by the renderer.
    ks::Ref<GameManager> gameManager;
    // Which explosion effect plays when it breaks.
    int indexExplosion = 0;

    // Shows `boxSprite` and picks the matching explosion effect (0 when the sprite is not listed).
    void SetSprite(const std::string& boxSprite);
    void SetStorePosition(ks::Cell cell) { storePosition = cell; }
    // Dropped below the window: back to the pool, cell gone for good, hidden. No sound, no effect.
    void SelfDestroy();
    // Destroyed: back to the pool, cell gone for good, sound and explosion effect.
    void OnDeath();
    // A tap on the box: makes it the player's target (or pending target) while Working is set.
    void OnTap();
    // Starts the wait for a hit anew: the box has just become the player's target.
    void MarkTargeted();
    // True when `seconds` of game time have passed since the box last became the player's target
    // or last took a hit.
    bool IsUnhitFor(float seconds) const;
    // Forgets the static switch (tests).
    static void ResetStatics() { Working = true; }

    // Taps reach the box through the input system: a press on its collider calls OnTap, and the
    // press goes on to the map's touch area so the player may also walk towards the box.
    bool AcceptsPointer(ks::Vec2 screen) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToPool();
    ks::ListenerList<>::Id deathListener_ = 0;
    ks::ListenerList<int, ks::GameObject*>::Id hitListener_ = 0;
    double lastHitTime_ = 0.0;
    int receiverId_ = 0;
    bool receiverAdded_ = false;
};
