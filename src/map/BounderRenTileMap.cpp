/*
 * Keeps a rectangular window of the level rendered, walled and open to the camera while the player
 * climbs. Init sizes and places the window, renders it and builds the walls; Update then raises it
 * after the followed object and renders again after enough rise. The box collider holds the
 * window's size, and GetWindowBounds derives from it the rectangle that rendering, walls and
 * confiner share, so size and position must be set before any of these run. For the boss, the
 * player is walked towards the top, and the arrival, or the lack of a route, shrinks the window
 * into the arena.
 */
#include "map/BounderRenTileMap.h"

#include <algorithm>

#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/CharacterPathfinder2D.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/tilemap/TileMap.h"

namespace {

// Share of the follow offset by which the walk's goal lies below the map's top. It must stay under
// 2, the arena's height in the same unit, for the goal to be inside the arena.
constexpr float kArenaWalkFactor = 1.6f;

const ks::TileMap* Ground(const GameManager* gm) {
    const LevelManager* level = gm ? gm->currentLevel.Get() : nullptr;
    return level ? level->groundTileMap : nullptr;
}

RenderMapManager* Renderer(const GameManager* gm) {
    return gm ? gm->renderMapManager.Get() : nullptr;
}

}  // namespace

// The level's gameManager must be set beforehand, since the ground layer, the renderer and the
// camera are all reached through it.
void BounderRenTileMap::Init(ks::Transform* follow, float offset) {
    bounder = gameObject().GetComponent<ks::BoxCollider2D>();
    if (!bounder) {
        bounder = gameObject().AddComponent<ks::BoxCollider2D>();
        bounder->SetTrigger(true);
    }
    if (!cameraBounder) {
        auto* polygon = engine().scene().CreateObject("CameraBounder")->AddComponent<ks::PolygonCollider2D>();
        polygon->SetTrigger(true);
        cameraBounder = polygon;
    }
    thresholdMoveBoundFollow = offset;
    const ks::TileMap* ground = Ground(gameManager.Get());
    if (typeMapRenderer == TypeMapRender::LoadAllAtOnce) {
        // The whole map becomes one window; without a ground layer the preset height stays.
        bounderHeightSize = ground ? ground->GetLocalBounds().Size().y : bounderHeightSize;
    } else {
        thresholdReDrawBound = offset;
        // Four offsets tall within the limits: with the default limits of 35 and 42, an offset of
        // 8 gives 32, raised to 35, while 10 gives 40 and 12 is cut to 42.
        bounderHeightSize = std::clamp(offset * 4.0f, minBounderHeightSize, maxBounderHeightSize);
    }
    followTrans = follow ? &follow->gameObject() : nullptr;
    // Size and position come first because the calls below read the window rectangle built from
    // them.
    UpdateBounderSize();
    SetPositionAtStart();
    RenderBoundTileMap();
    UpdateBounderCamera();
    BuildWalls(GetWindowBounds());
    // Set last, so that Update does not follow or render with a half-prepared window.
    isInit = true;
}

void BounderRenTileMap::UpdateBounderSize() {
    ks::BoxCollider2D* box = bounder.Get();
    if (!box) return;
    const ks::TileMap* ground = Ground(gameManager.Get());
    // The cell count serves directly as the width in units. With no ground layer the window has no
    // width.
    const float width = ground ? static_cast<float>(ground->GetCellBounds().Width()) : 0.0f;
    box->SetSize({width, bounderHeightSize});
    // Half the height as offset puts the object at the middle of the bottom edge: at height 35 the
    // box reaches from the object's y to 35 above it.
    box->SetOffset({0.0f, bounderHeightSize / 2.0f});
}

void BounderRenTileMap::SetPositionAtStart() {
    const ks::TileMap* ground = Ground(gameManager.Get());
    if (!ground) return;
    const ks::WorldBounds b = ground->GetLocalBounds();
    transform().SetPosition({b.Center().x, b.min.y});
}

ks::Bounds2D BounderRenTileMap::GetWindowBounds() const {
    const ks::BoxCollider2D* box = bounder.Get();
    // Without a collider the window shrinks to a single point at the object.
    if (!box) return {transform().position(), transform().position()};
    const ks::Vec2 centre = transform().position() + box->offset();
    const ks::Vec2 half = box->size() * 0.5f;
    return {centre - half, centre + half};
}

void BounderRenTileMap::RenderBoundTileMap() {
    // Recorded even when there is no renderer, so that IsAllowRender measures the next rise from
    // here and does not fire again every frame.
    lastPosRender = transform().position();
    KS_DEBUG("new Render Bound");
    RenderMapManager* map = Renderer(gameManager.Get());
    if (!map) return;
    const ks::Bounds2D bounds = GetWindowBounds();
    map->RenderTileMapPathFinding(bounds);
    map->RenderBoxMap(bounds);
    map->RenderObstacleMap(bounds);
    map->CacheBound(bounds);
}

void BounderRenTileMap::UpdateBounderCamera() {
    ks::PolygonCollider2D* polygon = cameraBounder.Get();
    if (!polygon) return;
    // The polygon's points are relative to its own object, which is moved onto the window first;
    // hence each corner has the position subtracted.
    const ks::Vec2 at = transform().position();
    const ks::Bounds2D b = GetWindowBounds();
    polygon->transform().SetPosition(at);
    polygon->SetPoints(
        {b.min - at, ks::Vec2{b.max.x, b.min.y} - at, b.max - at, ks::Vec2{b.min.x, b.max.y} - at});
    // The window reaches past the map's top row once the player nears it; the camera stays on the
    // map, or it would show a black band above the top row.
    const GameManager* gm = gameManager.Get();
    ks::Bounds2D view = b;
    if (const ks::TileMap* ground = Ground(gm)) {
        const ks::WorldBounds map = ground->GetLocalBounds();
        view.min.y = std::max(view.min.y, map.min.y);
        // The outer max keeps the top from falling below the bottom. With a window from 70 to 105
        // and a map ending at 100, the camera gets 70 to 100, while the polygon keeps the full
        // window.
        view.max.y = std::max(view.min.y, std::min(view.max.y, map.max.y));
    }
    if (ks::CameraController* cam = gm ? gm->cameraController.Get() : nullptr)
        cam->SetConfiner({view.min, {view.max.x, view.min.y}, view.max, {view.min.x, view.max.y}});
}

// Called once, from Init. The colliders become children and move with the window, whereas the
// path-finding cells blocked below stay where they were set.
void BounderRenTileMap::BuildWalls(const ks::Bounds2D& b) {
    const ks::Vec2 s = WallBlockSize();
    // Blocks stand one unit apart; each side is one collider over its run of blocks, so that moving
    // the window moves four shapes rather than a hundred. The cells stay blocked one by one.
    int across = 0;
    while (b.max.x - b.min.x - 1.0f > static_cast<float>(across)) ++across;
    // Counts up to the first whole number not below the height: 35 gives 35 blocks, 34.5 also
    // gives 35.
    int up = 0;
    while (b.max.y - b.min.y > static_cast<float>(up)) ++up;
    // From the first block's near edge to the last one's far edge: 19 blocks of width 1 make 18 +
    // 1 = 19.
    const float runX = static_cast<float>(across - 1) + s.x;
    const float runY = static_cast<float>(up - 1) + s.y;
    if (across > 0) {
        AddWallRun({b.min.x + runX / 2, b.min.y - s.y / 2}, {runX, s.y});
        // The top row moves on with the window; a blocked cell left behind would bar every route up.
        AddWallRun({b.min.x + runX / 2, b.max.y + s.y / 2}, {runX, s.y});
    }
    if (up > 0) {
        AddWallRun({b.min.x - s.x / 2, b.min.y + runY / 2}, {s.x, runY});
        AddWallRun({b.max.x + s.x / 2, b.min.y + runY / 2}, {s.x, runY});
    }
    RenderMapManager* map = Renderer(gameManager.Get());
    if (!map) return;
    // One cell is blocked per block, at the block's centre, just outside the window along the
    // bottom and both sides.
    for (int a = 0; a < across; ++a)
        map->SetPathFindingBlockAtPosition({b.min.x + static_cast<float>(a) + s.x / 2, b.min.y - s.y / 2});
    for (int c = 0; c < up; ++c) {
        const float y = b.min.y + static_cast<float>(c) + s.y / 2;
        map->SetPathFindingBlockAtPosition({b.min.x - s.x / 2, y});
        map->SetPathFindingBlockAtPosition({b.max.x + s.x / 2, y});
    }
}

// Measures the template by making an inactive copy, multiplying its collider size by its world
// scale and destroying it again. A missing template, copy or collider counts as 1 x 1.
ks::Vec2 BounderRenTileMap::WallBlockSize() {
    if (!engine().templates().Has(boxBound)) return {1.0f, 1.0f};
    ks::InstantiateParams inactive;
    inactive.active = false;
    ks::GameObject* probe = engine().Instantiate(boxBound, inactive);
    const ks::BoxCollider2D* box = probe ? probe->GetComponent<ks::BoxCollider2D>() : nullptr;
    const ks::Vec2 scale = probe ? probe->transform().lossyScale() : ks::Vec2{1.0f, 1.0f};
    const ks::Vec2 size =
        box ? ks::Vec2{box->size().x * scale.x, box->size().y * scale.y} : ks::Vec2{1.0f, 1.0f};
    if (probe) engine().scene().Destroy(probe);
    return size;
}

void BounderRenTileMap::AddWallRun(ks::Vec2 centre, ks::Vec2 size) {
    ks::InstantiateParams params;
    params.position = centre;
    ks::GameObject* run =
        engine().templates().Has(boxBound) ? engine().Instantiate(boxBound, params) : nullptr;
    ks::BoxCollider2D* box = run ? run->GetComponent<ks::BoxCollider2D>() : nullptr;
    if (!run) {
        run = engine().scene().CreateObject("WallBound");
        run->transform().SetPosition(centre);
    }
    // A template without a collider still becomes a wall.
    if (!box) box = run->AddComponent<ks::BoxCollider2D>();
    // The block's own scale still applies to its collider: the size is given before it.
    const ks::Vec2 scale = run->transform().lossyScale();
    // Dividing cancels the scale: a run 19 long on a block of scale 2 gets a collider of 9.5. A
    // scale of zero is left out of the division.
    box->SetSize({scale.x != 0.0f ? size.x / scale.x : size.x, scale.y != 0.0f ? size.y / scale.y : size.y});
    box->SetOffset({0.0f, 0.0f});
    run->transform().SetParent(&transform(), true);
    run->layer = ks::Layers::WallBoundSide;
}

void BounderRenTileMap::FollowCharacter() {
    const ks::GameObject* follow = followTrans.Get();
    if (!follow) return;
    const ks::Vec2 followed = follow->transform().position();
    // The window keeps its x: it is as wide as the map, and sliding sideways would take its side walls
    // off the map's edges and leave the far columns unrendered.
    tempPosition = {transform().position().x, followed.y - thresholdMoveBoundFollow};
    // The lower limit is the height of the last render, not the current one, so the window cannot
    // sink below what was last rendered.
    if (tempPosition.y >= lastPosRender.y) transform().SetPosition(tempPosition);
}

bool BounderRenTileMap::IsAllowRender() {
    tempDistance = transform().position().y - lastPosRender.y;
    // The comparison is strict: with a threshold of 8, a rise of exactly 8 does not render yet.
    return tempDistance > thresholdReDrawBound;
}

void BounderRenTileMap::Update() {
    // Stands before the mode check, so an interrupted boss walk is resumed in both render modes.
    if (bossWalkPending_) {
        CharacterPathfinder2D* follower = PlayerFollower();
        // The walk was stopped before it arrived (a box became the target, say): send it again.
        if (!follower || !follower->IsMoving) WalkToBossArena();
    }
    if (!isInit || typeMapRenderer != TypeMapRender::PathByPath) return;
    FollowCharacter();
    if (IsAllowRender()) {
        RenderBoundTileMap();
        UpdateBounderCamera();
    }
}

CharacterPathfinder2D* BounderRenTileMap::PlayerFollower() const {
    const GameManager* gm = gameManager.Get();
    ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    return player ? player->gameObject().GetComponent<CharacterPathfinder2D>() : nullptr;
}

// The flag is raised before the walk because, with no route, WalkToBossArena finishes at once and
// clears it again.
void BounderRenTileMap::RenderBossBoundStart() {
    bossWalkPending_ = true;
    WalkToBossArena();
}

bool BounderRenTileMap::WalkToBossArena() {
    const ks::TileMap* ground = Ground(gameManager.Get());
    CharacterPathfinder2D* follower = PlayerFollower();
    // With the map's top at 100 and an offset of 8 the goal is at 87.2, inside the arena that will
    // reach from 84 to 100.
    const ks::Vec2 goal =
        ground ? ks::Vec2{ground->GetLocalBounds().Center().x,
                          ground->GetLocalBounds().max.y - kArenaWalkFactor * thresholdMoveBoundFollow}
               : transform().position();
    // Straight to the follower: the touch rules could ignore this walk, and the level would then wait
    // for an arrival that never comes.
    if (follower) {
        // A follower was found through gameManager and mainCharacter, so both exist here.
        ks::Character* player = gameManager->mainCharacter.Get();
        player->movementType = ks::MovementType::PathFinding;
        // Player input is taken away from the movement so that it does not compete with the walk.
        if (auto* movement = player->FindAbility<ks::CharacterMovement>()) movement->SetInputAuthority(false);
        // The follower keeps the callback and may outlast this window; the reference turns null
        // then, and the arrival is ignored.
        ks::Ref<BounderRenTileMap> self(this);
        follower->OnDoneMoving = [self] {
            if (self) self->RenderBossBoundFinal();
        };
        follower->SetNewDestination(goal);
        // Only a follower that is really moving will report an arrival; otherwise control drops to
        // the direct call below.
        if (follower->IsMoving) return true;
    }
    // No route (or no player to walk): go on as if the player had arrived.
    RenderBossBoundFinal();
    return false;
}

void BounderRenTileMap::RenderBossBoundFinal() {
    // Cleared first, so Update stops sending the player off again.
    bossWalkPending_ = false;
    const ks::TileMap* ground = Ground(gameManager.Get());
    const float top = ground ? ground->GetLocalBounds().max.y : transform().position().y;
    // The arena is two offsets tall and ends at the map's top: top 100 and offset 8 put its bottom
    // at 84.
    transform().SetPosition({transform().position().x, top - 2.0f * thresholdMoveBoundFollow});
    bounderHeightSize = 2.0f * thresholdMoveBoundFollow;
    // The new height only reaches GetWindowBounds through the collider, so this must come before
    // the bounds are read.
    UpdateBounderSize();
    if (RenderMapManager* map = Renderer(gameManager.Get())) {
        const ks::Bounds2D bounds = GetWindowBounds();
        map->RenderTileMapPathFinding(bounds);
        map->CacheBound(bounds);
    }
    UpdateBounderCamera();
    // Sent after the confiner has its new shape, so that listeners refresh from the arena's
    // bounds.
    engine().events().Trigger(ks::CameraEvent{ks::CameraEventType::RefreshConfiner, nullptr});
    if (GameManager* gm = gameManager.Get()) gm->EnableBoss();
    // Drops the callback, or the player's next arrival anywhere would set up the arena and enable
    // the boss again.
    if (CharacterPathfinder2D* follower = PlayerFollower()) follower->OnDoneMoving = nullptr;
}
