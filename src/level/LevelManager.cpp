/*
 * Prepares a loaded level once and then drives its creators frame by frame. Init gathers the
 * enemy, light and boss creators from the scene into references, and UpdateFrame runs through what
 * it gathered, so a creator added after Init is not driven from here.
 */
#include "level/LevelManager.h"

#include "level/BossCreator.h"
#include "level/EnemyCreator.h"
#include "level/GameManager.h"
#include "level/LevelTileMap.h"
#include "level/LightObjectCreator.h"
#include "platform/core/Engine.h"
#include "platform/render/TileMapRenderer.h"
#include "platform/tilemap/TileMap.h"

void LevelManager::Init() {
    if (ks::GameObject* grid = gridTransform.Get())
        for (ks::Transform* child : grid->transform().children())
            if (auto* layer = child->gameObject().GetComponent<LevelTileMap>(); layer && layer->tileMap)
                layer->tileMap->CompressBounds();
    const ks::Scene& scene = engine().scene();
    listEnemyCreator.clear();
    for (EnemyCreator* c : scene.FindObjectsOfType<EnemyCreator>()) listEnemyCreator.emplace_back(c);
    listLightObjectCreator.clear();
    for (LightObjectCreator* c : scene.FindObjectsOfType<LightObjectCreator>()) {
        listLightObjectCreator.emplace_back(c);
        c->UpdateInformation();
    }
    bossCreator = scene.FindObjectOfType<BossCreator>();
    // Only the renderer of the breakable layer goes; the tile map itself stays available.
    if (ks::GameObject* grid = gridTransform.Get())
        for (ks::Transform* child : grid->transform().children())
            if (auto* layer = child->gameObject().GetComponent<LevelTileMap>();
                layer && layer->tileMap == breakableTileMap)
                if (auto* r = child->gameObject().GetComponent<ks::TileMapRenderer>())
                    engine().scene().Destroy(r);
}

void LevelManager::UpdateFrame() {
    GameManager* gm = GameManager::Instance;
    const LevelMap* render = gm ? gm->levelMap.Get() : nullptr;
    for (size_t i = 0; i < listEnemyCreator.size(); ++i) {
        // A creator that has been destroyed reads as null and is skipped, but its entry stays, so
        // GetEnemyCreatorCount still gives 12 after 5 of 12 are gone.
        EnemyCreator* c = listEnemyCreator[i].Get();
        if (!c) continue;
        if (render && render->IsInsideMapWindow(c->transform().position())) c->UpdateFrame();
    }
    // The boss creator runs wherever it stands, even when there is no game manager or map window.
    if (BossCreator* boss = bossCreator.Get()) boss->UpdateFrame();
}
