/*
 * Registers builders that fill an empty root object with the level's game manager, camera or input
 * components. Nothing is built at registration; each builder runs when its template is
 * instantiated.
 */
#include "level/LevelTemplates.h"

#include "level/DataResourceInGame.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/InputManager.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"

namespace {

void BuildCamera(ks::GameObject& root) {
    root.tag = "MainCamera";
    // The camera shows 10 units above and below its centre; the level check's kArenaRows of 20 is
    // two of these halves, so the two values belong together.
    root.AddComponent<ks::Camera>()->orthographicSize = 10.0f;
    root.AddComponent<ks::CameraController>();
}

// Both night objects are created beside the game manager in the scene and start inactive, with the
// game manager keeping references to switch them on.
void BuildNightObjects(ks::Scene& scene, GameManager& gm) {
    ks::GameObject* panel = scene.CreateObject("FogPanel");
    gm.sprFogColor = panel->AddComponent<ks::NightOverlay>();
    gm.objFogPanel = panel;
    panel->SetActive(false);
    ks::GameObject* disc = scene.CreateObject("FogFollowCharacter");
    // The level's light size sets the disc's reach when the night falls.
    disc->AddComponent<ks::Light2D>();
    gm.objectFogFollowCharacter = disc;
    disc->SetActive(false);
}

void BuildGameManager(ks::GameObject& root, const DataResourceInGame& resources) {
    root.AddComponent<ObjectPoolManager>();
    auto* gm = root.AddComponent<GameManager>();
    gm->dataResourceInGame = resources;
    // Two masks, so that a query can treat boxes as blocking or look past them to solid obstacles
    // only.
    gm->layerMaskAllObstacle =
        ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
    gm->layerMaskObstacleNotCountBox = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    BuildNightObjects(root.scene(), *gm);
}

}  // namespace

void LevelTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    ks::TemplateRegistry& t = engine.templates();
    // The lambda holds its own copy of the resources, so the caller's object need not outlive this
    // call.
    t.Register(kGameManager, [resources](ks::GameObject& root) { BuildGameManager(root, resources); });
    t.Register(kCamera, BuildCamera);
    t.Register(kInput, [](ks::GameObject& root) { root.AddComponent<ks::InputManager>(); });
}
