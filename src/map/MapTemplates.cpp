/*
 * Builds the map's objects in code: each Build function fills an empty root with components, and
 * Register ties these functions to template names. Names held by the resources are data, while the
 * route lines, wall block and render window use fixed constants. The builders run when a template
 * is instantiated, not at registration, so they may rely only on the root and on captured values.
 */
#include "map/MapTemplates.h"

#include <string>

#include "level/DataResourceInGame.h"
#include "level/LevelTemplates.h"
#include "map/BounderRenTileMap.h"
#include "map/BoxDespawn.h"
#include "map/BoxWall.h"
#include "map/CharacterPathfinder2D.h"
#include "map/LevelMapLink.h"
#include "map/ObstacleCollider.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Health.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/TileMap.h"

namespace {

void BuildBox(ks::GameObject& root) {
    root.tag = "BoxWall";
    root.layer = ks::Layers::Box;
    root.AddComponent<ks::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* sprite = root.AddComponent<ks::SpriteRenderer>();
    sprite->size = ks::Vec2{1.0f, 1.0f};
    auto* health = root.AddComponent<ks::Health>();
    // Initial, maximum and current health get the same value, so a box starts full at 40 of 40.
    health->initialHealth = health->maximumHealth = health->currentHealth = MapTemplates::kBoxHealth;
    // Death switches the object off instead of destroying it, so a box taken from the pool can
    // serve again.
    health->deathAction = ks::DeathAction::Deactivate;
    root.AddComponent<BoxWall>()->spriteRen = sprite;
}

void BuildObstacle(ks::GameObject& root) {
    // This layer is only a starting value: RenderMapManager::PlaceObstacle sets the layer of the
    // tile map the collider stands for, and also chooses solid or trigger.
    root.layer = ks::Layers::Obstacle;
    root.AddComponent<ks::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    root.AddComponent<ObstacleCollider>();
}

// A short burst of debris and smoke; the effects differ by colour so each box kind reads apart.
void BuildExplosion(ks::GameObject& root, int index) {
    // More effects than tints is allowed, since the index wraps round this table.
    static constexpr ks::Color kTints[] = {{0.85f, 0.6f, 0.3f, 1.0f}, {0.55f, 0.75f, 0.4f, 1.0f},
                                           {0.8f, 0.7f, 0.5f, 1.0f},  {0.7f, 0.75f, 0.8f, 1.0f},
                                           {0.9f, 0.3f, 0.2f, 1.0f},  {0.3f, 0.5f, 0.9f, 1.0f},
                                           {0.5f, 0.9f, 0.2f, 1.0f},  {0.3f, 0.3f, 0.3f, 1.0f}};
    // With eight tints, index 9 gives 9 % 8 = 1, the second tint.
    const ks::Color tint = kTints[static_cast<size_t>(index) % std::size(kTints)];
    auto* burst = root.AddComponent<ks::ParticleSystem>();
    burst->looping = false;
    burst->duration = 0.3f;
    // With no steady rate, the particles come from the burst list alone, so the effect is a single
    // puff.
    burst->rateOverTime = 0.0f;
    burst->bursts = {{0.0f, 24}};
    burst->lifetimeMin = 0.3f;
    burst->lifetimeMax = 0.7f;
    burst->speedMin = 1.5f;
    burst->speedMax = 4.0f;
    burst->sizeStart = 0.25f;
    burst->sizeEnd = 0.05f;
    burst->colorStart = tint;
    // The end colour keeps the tint and drops only its alpha, so debris fades out without changing
    // hue.
    burst->colorEnd = tint.WithAlpha(0.0f);
    // Four debris sprites are shared in turn: index 5 uses fx/debris_1, as index 1 does, but with
    // a different tint.
    burst->sprite = "fx/debris_" + std::to_string(index % 4);
    // The smoke is a child object with its own particle system, so its timing, speed and growth
    // are independent of the debris. Its particles grow from 0.5 to 1.1 while the debris shrinks.
    ks::GameObject* smoke = root.scene().CreateObject("Smoke", &root.transform());
    auto* puff = smoke->AddComponent<ks::ParticleSystem>();
    puff->looping = false;
    puff->duration = 0.2f;
    puff->rateOverTime = 0.0f;
    puff->bursts = {{0.0f, 8}};
    puff->lifetimeMin = 0.5f;
    puff->lifetimeMax = 0.9f;
    puff->speedMin = 0.3f;
    puff->speedMax = 1.0f;
    puff->sizeStart = 0.5f;
    puff->sizeEnd = 1.1f;
    puff->sprite = "fx/smoke_" + std::to_string(index % 4);
    root.AddComponent<BoxDespawn>()->Init(index);
}

void BuildSprite(ks::GameObject& root, const char* sprite, float size) {
    auto* r = root.AddComponent<ks::SpriteRenderer>();
    r->sprite = sprite;
    r->size = ks::Vec2{size, size};
}

void BuildLine(ks::GameObject& root, float width) {
    auto* line = root.AddComponent<ks::LineRenderer>();
    line->width = width;
    line->color = ks::Color{1.0f, 1.0f, 1.0f, 0.8f};
}

void BuildWallBlock(ks::GameObject& root) {
    root.layer = ks::Layers::WallBoundSide;
    root.AddComponent<ks::BoxCollider2D>()->SetSize({1.0f, 1.0f});
}

// The tile-map renderer and the level's link to it sit on the game manager's object, which finds
// them there when it wakes.
void AddRenderMap(ks::GameObject& root) {
    // The renderer goes on before the link because LevelMapLink::Awake looks it up on this same
    // object.
    auto* map = root.AddComponent<RenderMapManager>();
    // Only solid obstacles hide an enemy from a touch beside it: boxes can be shot through.
    map->layerObstacle = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    root.AddComponent<LevelMapLink>();
}

}  // namespace

void MapTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    ks::TemplateRegistry& t = engine.templates();
    // An empty resource name means that object has no template, so it is skipped and not
    // registered under an empty key.
    if (!resources.boxWall.empty()) t.Register(resources.boxWall, BuildBox);
    if (!resources.obstacle.empty()) t.Register(resources.obstacle, BuildObstacle);
    for (size_t i = 0; i < resources.listFXBox.size(); ++i) {
        // The builder runs after this loop has ended, so it captures its own copy of the index by
        // value. That number selects the tint and sprites, and so the order of listFXBox decides
        // how each effect looks.
        const int index = static_cast<int>(i);
        t.Register(resources.listFXBox[i], [index](ks::GameObject& root) { BuildExplosion(root, index); });
    }
    if (!resources.dotObject.empty())
        t.Register(resources.dotObject, [](ks::GameObject& root) { BuildSprite(root, "fx/path_dot", 0.3f); });
    if (!resources.sprFinalDot.empty())
        t.Register(resources.sprFinalDot,
                   [](ks::GameObject& root) { BuildSprite(root, "fx/path_target", 0.8f); });
    // CharacterPathfinder2D::CreateDrawing checks for these two names and makes bare line objects
    // when they are not registered, which would lose the width and colour set here.
    t.Register(CharacterPathfinder2D::kPathLineTemplate,
               [](ks::GameObject& root) { BuildLine(root, 0.12f); });
    t.Register(CharacterPathfinder2D::kArrowLineTemplate,
               [](ks::GameObject& root) { BuildLine(root, 0.25f); });
    t.Register(BounderRenTileMap::kWallBlockTemplate, BuildWallBlock);
    t.Register(kRenderWindow, [](ks::GameObject& root) { root.AddComponent<BounderRenTileMap>(); });
    // This adds to the game manager's template under a part name, leaving the rest of that
    // template to its owner.
    t.AddPart(LevelTemplates::kGameManager, kPart, AddRenderMap);
}
