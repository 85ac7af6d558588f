/*
 * Passes level calls on to the tile-map renderer, the render window and single boxes. The renderer
 * is looked up on this object at each call, while the window and camera come from the game
 * manager. A call whose receiver is absent does nothing, and the window query then answers false.
 */
#include "map/LevelMapLink.h"

#include "level/GameManager.h"
#include "map/BounderRenTileMap.h"
#include "map/BoxWall.h"
#include "map/RenderMapManager.h"
#include "platform/tilemap/TileMap.h"

void LevelMapLink::Awake() {
    // CharacterPathfinder2D reads this handle to get its map, and asks again at its next route
    // while the handle is still empty.
    if (GameManager* gm = gameObject().GetComponent<GameManager>())
        gm->renderMapManager = gameObject().GetComponent<RenderMapManager>();
}

void LevelMapLink::InitMap(GameManager& controller) {
    // Box taps are on at every level start, whatever a tutorial of an earlier level left behind.
    BoxWall::Working = true;
    if (RenderMapManager* map = gameObject().GetComponent<RenderMapManager>()) map->Init(&controller);
    BounderRenTileMap* window = controller.bounder.Get();
    ks::Camera* camera = controller.mainCam.Get();
    // The window is sized from the camera, so it is set up only when both exist.
    if (!window || !camera) return;
    window->gameManager = &controller;
    window->Init(&camera->transform(), camera->orthographicSize);
}

void LevelMapLink::SetMainCharacter(ks::Character* player) {
    if (RenderMapManager* map = gameObject().GetComponent<RenderMapManager>()) map->SetMainCharacter(player);
}

bool LevelMapLink::IsInsideMapWindow(ks::Vec2 position) const {
    const RenderMapManager* map = gameObject().GetComponent<RenderMapManager>();
    return map && map->IsInsideBoundMapCurrent(position);
}

void LevelMapLink::DisablePathFinding() {
    if (RenderMapManager* map = gameObject().GetComponent<RenderMapManager>()) map->DisablePathFinding();
}

void LevelMapLink::MarkBoxTargeted(ks::GameObject& box) {
    if (BoxWall* wall = box.GetComponent<BoxWall>()) wall->MarkTargeted();
}

void LevelMapLink::StartBossBound() {
    GameManager* gm = gameObject().GetComponent<GameManager>();
    if (BounderRenTileMap* window = gm ? gm->bounder.Get() : nullptr) window->RenderBossBoundStart();
}
