/*
 * Builds a small playable level inside a headless engine, so that tests can describe a map as rows
 * of text and then step it frame by frame. Calls go in order: BuildLevel turns the rows into tile
 * maps and a level object, StartLevel adds camera, window and manager around that level and runs
 * one frame, and only then can the player or enemies join, since they register with the manager.
 * The fixture owns the tile maps, while the scene objects merely point at them.
 */
#include "MapFixture.h"

#include "GameStatics.h"
#include "level/EnemyCreator.h"
#include "level/LevelManager.h"
#include "level/LevelTileMap.h"
#include "level/ObjectPoolManager.h"
#include "map/BounderRenTileMap.h"
#include "map/BoxWall.h"
#include "map/LevelMapLink.h"
#include "map/MapTemplates.h"
#include "map/RenderMapManager.h"
#include "platform/core/Log.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace maptest {

// Statics outlive a single test, so they are reset here as well as in the destructor; a test
// starts from the same state whatever ran before it.
MapFixture::MapFixture() : engine(std::make_unique<ks::ManualClock>(), 11) {
    ResetGameStatics();
    ks::Log::SetQuiet(true);
    engine.AddSystem<ks::PhysicsSystem>();
    engine.AddSystem<ks::RenderSystem>(engine);
    MapTemplates::Register(engine, DataResourceInGame::Default(0));
}

// This body runs before the members are destroyed, so the scene is told to drop its objects while
// the tile maps they point to still exist.
MapFixture::~MapFixture() {
    engine.scene().DestroyNonPersistent();
    ResetGameStatics();
}

// Every cell is '.', which BuildLevel turns into plain ground; tests then overwrite single
// characters.
std::vector<std::string> MapFixture::Field(int width, int height) {
    return std::vector<std::string>(static_cast<size_t>(height),
                                    std::string(static_cast<size_t>(width), '.'));
}

// A '.' gives ground only, '#' and 'B' add a wall or a box on top of ground, and a space leaves
// the cell without any tile. Calling this again replaces the tile maps, so objects of an earlier
// level must be gone by then.
void MapFixture::BuildLevel(const std::vector<std::string>& rows) {
    const ks::Grid grid(cellSize, {});
    ground = std::make_unique<ks::TileMap>("Ground", grid);
    obstacles = std::make_unique<ks::TileMap>("Obstacle", grid);
    breakable = std::make_unique<ks::TileMap>("Breakable", grid);
    auto floor = std::make_shared<const ks::Tile>("ground");
    auto wall = std::make_shared<const ks::Tile>("wall");
    auto box = std::make_shared<const ks::Tile>("box_supply");
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++x) {
            const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            // Text runs top down but cell y grows upwards, so the last row is y = 0. With 60 rows,
            // row 55 becomes y = 60 - 1 - 55 = 4.
            const ks::Cell cell{x, height - 1 - r};
            if (c != ' ') ground->SetTile(cell, floor);
            if (c == '#') obstacles->SetTile(cell, wall);
            if (c == 'B') breakable->SetTile(cell, box);
        }
    }
    ks::GameObject* root = engine.scene().CreateObject("Level");
    level = root->AddComponent<LevelManager>();
    ks::GameObject* gridObject = engine.scene().CreateObject("Grid", &root->transform());
    level->gridTransform = gridObject;
    const std::pair<ks::TileMap*, int> layers[] = {{ground.get(), ks::Layers::Ground},
                                                   {obstacles.get(), ks::Layers::Obstacle},
                                                   {breakable.get(), ks::Layers::Box}};
    for (const auto& [tiles, layer] : layers) {
        ks::GameObject* child = engine.scene().CreateObject(tiles->GetName(), &gridObject->transform());
        child->layer = layer;
        child->AddComponent<LevelTileMap>()->tileMap = tiles;
    }
    level->groundTileMap = ground.get();
    level->breakableTileMap = breakable.get();
    level->listObstacleTileMap = {obstacles.get()};
}

// The level object becomes the parent, so BuildLevel has to come first.
void MapFixture::AddMarker(ks::Vec2 at) {
    ks::GameObject* marker = engine.scene().CreateObject("Marker", &level->transform());
    marker->transform().SetPosition(at);
    marker->AddComponent<EnemyCreator>();
}

// Camera and window are created before the manager object because its setup stores pointers to
// both.
void MapFixture::StartLevel(float orthographicSize, ks::Vec2 cameraAt) {
    ks::GameObject* cam = engine.scene().CreateObject("MainCamera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(cameraAt);
    camera = cam->AddComponent<ks::Camera>();
    camera->orthographicSize = orthographicSize;
    window = engine.scene().CreateObject("BounderRenTileMap")->AddComponent<BounderRenTileMap>();
    engine.Instantiate(
        [this](ks::GameObject& root) {
            map = root.AddComponent<RenderMapManager>();
            map->layerObstacle = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
            root.AddComponent<ObjectPoolManager>();
            gm = root.AddComponent<GameManager>();
            gm->dataResourceInGame = DataResourceInGame::Default(0);
            gm->currentLevel = level;
            gm->mainCam = camera;
            gm->bounder = window;
            root.AddComponent<LevelMapLink>();
        },
        "GameManager");
    // One frame runs here, so tests look at a level that has already been updated once.
    engine.Step(0.02f);
}

// Needs StartLevel first, as both the manager and the map are handed the new character.
ks::Character* MapFixture::MakePlayer(ks::Vec2 at, WayDrawLine draw) {
    ks::InstantiateParams params;
    params.position = at;
    ks::GameObject* o = engine.Instantiate(
        [draw](ks::GameObject& root) {
            root.tag = "Player";
            root.layer = ks::Layers::Player;
            root.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
            root.AddComponent<ks::CircleCollider2D>()->SetRadius(0.4f);
            root.AddComponent<ks::Health>();
            root.AddComponent<ks::CharacterController2D>();
            root.AddComponent<ks::Character>()->characterType = ks::CharacterType::Player;
            root.AddComponent<ks::CharacterMovement>()->SetWalkSpeed(4.0f);
            root.AddComponent<CharacterPathfinder2D>()->wayDrawLine = draw;
        },
        "Player", params);
    player = o->GetComponent<ks::Character>();
    // Path-driven, as after a first touch: the input manager does not override the follower.
    player->FindAbility<ks::CharacterMovement>()->SetInputAuthority(false);
    gm->mainCharacter = player;
    map->mainCharacter = player;
    return player;
}

// A bare target with health but no collider or movement. It is counted as living at once, and its
// death is reported to the manager through OnDeath.
ks::Character* MapFixture::MakeEnemy(ks::Vec2 at) {
    ks::GameObject* o = engine.scene().CreateObject("Enemy");
    o->tag = "Enemy";
    o->layer = ks::Layers::Enemy;
    o->transform().SetPosition(at);
    auto* health = o->AddComponent<ks::Health>();
    auto* enemy = o->AddComponent<ks::Character>();
    gm->AddLivingEnemy(*enemy);
    // The handler captures this copy of the pointer, so it keeps reporting to the manager the
    // enemy was registered with, even if gm is later reassigned.
    GameManager* manager = gm;
    health->OnDeath.Add([manager] { manager->OnTroopDie(); });
    return enemy;
}

// Adding 0.5 rounds to the nearest whole number of frames, so a quotient just under 15 for 0.3 s
// at 0.02 s still gives 15 steps. Less than half a step runs none.
void MapFixture::Run(float seconds, float dt) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.Step(dt);
}

// Asks the grid used for routes, not the colliders, so a wall counts here only once it has been
// entered in that grid.
bool MapFixture::Blocked(int x, int y) const {
    return map->GetPathGrid().HasTile({x, y, 0});
}

// Null until MakePlayer has been called.
CharacterPathfinder2D* MapFixture::Follower() const {
    return player ? player->gameObject().GetComponent<CharacterPathfinder2D>() : nullptr;
}

}  // namespace maptest
