#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Bounds2D.h"

namespace ks {
class BoxCollider2D;
class PolygonCollider2D;
}  // namespace ks
class CharacterPathfinder2D;
class GameManager;

// How the render window covers the level.
enum class TypeMapRender { PathByPath = 0, LoadAllAtOnce = 1 };

// The window of the level that is live: as wide as the ground layer, a fixed height tall, its bottom at
// the bottom of the camera view. It only moves up, following the camera, and has the tile-map renderer
// place and drop what it covers each time it has risen far enough. Walls on its sides move with it, and
// it confines the camera. When the boss comes it takes the player to the top and becomes the arena.
class BounderRenTileMap : public ks::Behaviour {
public:
    // Template of the border wall (a plain 1 x 1 block when it is not registered); each side of the
    // window is one such block stretched over the side's length.
    static constexpr const char* kWallBlockTemplate = "WallBoundBlock";

    TypeMapRender typeMapRenderer = TypeMapRender::PathByPath;
    // What the window follows: the game camera's object.
    ks::Ref<ks::GameObject> followTrans;
    // The window rectangle (this object's box collider, added at Init when it has none).
    ks::Ref<ks::BoxCollider2D> bounder;
    // The camera confiner (a child made at Init when none is set).
    ks::Ref<ks::PolygonCollider2D> cameraBounder;
    // Template name of one border wall block.
    std::string boxBound = kWallBlockTemplate;
    float minBounderHeightSize = 35.0f;
    float maxBounderHeightSize = 42.0f;
    float bounderHeightSize = 30.0f;
    // Distance from the followed point down to the window's bottom edge.
    float thresholdMoveBoundFollow = 8.0f;
    // Rise of the window that triggers a new render.
    float thresholdReDrawBound = 5.0f;
    ks::Vec2 lastPosRender;
    float tempDistance = 0.0f;
    ks::Vec2 tempPosition;
    bool isInit = false;
    // The level this window runs in: given before Init (the level's map link does it).
    ks::Ref<GameManager> gameManager;

    // Once at level start with the camera's object and half the camera view's height: sizes and places
    // the window, renders it, builds its walls and confines the camera.
    void Init(ks::Transform* follow, float offset);
    // Renders the window where it stands now (the four passes of the tile-map renderer).
    void RenderBoundTileMap();
    // Moves the camera confiner onto the window.
    void UpdateBounderCamera();
    // The window rectangle: the ground layer's width, bounderHeightSize high, upwards from the object.
    void UpdateBounderSize();
    // Puts the window at the bottom centre of the ground layer.
    void SetPositionAtStart();
    // Follows the camera upwards (never down, and never sideways).
    void FollowCharacter();
    // True when the window has risen more than thresholdReDrawBound since the last render.
    bool IsAllowRender();
    // The boss has come: walks the player to the top of the map, then builds the arena.
    void RenderBossBoundStart();
    // The player has reached the top: the window becomes the arena and the boss is enabled.
    void RenderBossBoundFinal();
    // True from the boss's coming until the player has reached the arena.
    bool IsWalkingToBossArena() const { return bossWalkPending_; }
    // The window as a world box.
    ks::Bounds2D GetWindowBounds() const;

    void Update() override;

private:
    void BuildWalls(const ks::Bounds2D& b);
    // One wall collider of `size` (world units) centred at `centre`, moving with the window.
    void AddWallRun(ks::Vec2 centre, ks::Vec2 size);
    ks::Vec2 WallBlockSize();
    bool WalkToBossArena();
    CharacterPathfinder2D* PlayerFollower() const;
    bool bossWalkPending_ = false;
};
