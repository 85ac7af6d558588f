/*
 * Builds a scene from a tile map and drives it by clicks. BuildWorldDemo loads the map into
 * DemoLevel, then creates the walker, camera, burst, night overlay and hint, and last the
 * DemoTouch that links them. A click sets the walker's goal, DemoWalker moves towards it in Update
 * while asking DemoLevel about walls, and DemoCameraFollow catches up in LateUpdate, after the
 * walker has moved. DemoLevel has to live as long as the tile renderers, which are given the
 * addresses of its layers.
 */
#include "app/demo/WorldDemoScene.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerReceiver.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMapRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tilemap/TiledLoader.h"

namespace ks {
namespace {

// Holds the loaded map: the tile renderers point into it.
class DemoLevel : public Behaviour {
public:
    TiledMap map;
    // True when the cell under `world` holds an obstacle.
    bool IsBlocked(Vec2 world) const {
        // A map without an "Obstacle" layer blocks nothing.
        const TileMap* walls = map.FindTileMap("Obstacle");
        return walls && walls->HasTile(map.grid.WorldToCell(world));
    }
};

// Walks straight to its goal and stops in front of walls.
class DemoWalker : public Behaviour {
public:
    Vec2 goal;
    float speed = 5.0f;
    Ref<DemoLevel> level;
    // Starting with the goal at its own position keeps the walker still until the first click.
    void Start() override { goal = transform().position(); }
    void Update() override {
        const Vec2 pos = transform().position();
        const Vec2 to = goal - pos;
        const float step = speed * engine().time().deltaTime;
        // The last step lands exactly on the goal. This also catches a zero distance, so
        // Normalized below always gets a real direction.
        if (to.Length() <= step) return transform().SetPosition(goal);
        const Vec2 next = pos + to.Normalized() * step;
        // Looks 0.3 past the next position so the marker halts before its centre reaches the wall.
        // At speed 5 and a frame of 0.02 s the step is 0.1, so the cell 0.4 ahead is tested.
        // Making the current position the goal ends the walk until another click.
        if (level && level->IsBlocked(next + to.Normalized() * 0.3f)) {
            goal = pos;
            return;
        }
        transform().SetPosition(next);
        transform().SetRotation(to.Angle());
    }
};

// Keeps the walker in view, moving only up and down within the map.
class DemoCameraFollow : public Behaviour {
public:
    Ref<GameObject> target;
    float minY = 0, maxY = 0, x = 0;
    void LateUpdate() override {
        if (!target) return;
        const float y = std::clamp(target->transform().position().y, minY, maxY);
        const Vec2 cur = transform().position();
        // Covers a share of the remaining distance each frame: 16 percent at 0.02 s. The cap at 1
        // keeps a frame longer than 0.125 s from overshooting.
        transform().SetPosition({x, cur.y + (y - cur.y) * std::min(1.0f, 8.0f * engine().time().deltaTime)});
    }
};

// The world touch area: clicks become walk goals.
class DemoTouch : public Behaviour, public PointerReceiver {
public:
    Ref<DemoWalker> walker;
    Ref<ParticleSystem> burst;
    Ref<NightOverlay> night;
    Ref<Light2D> light;

    void OnEnable() override {
        // The id is kept because OnDisable needs it to take this receiver out again.
        if (auto* input = engine().GetSystem<InputSystem>()) receiver_ = input->AddReceiver(*this, 0);
    }
    void OnDisable() override {
        if (auto* input = engine().GetSystem<InputSystem>()) input->RemoveReceiver(receiver_);
    }
    bool AcceptsPointer(Vec2) override { return true; }
    void OnPointerClick(const PointerEvent& e) override {
        // The corner click is used up here, before the camera is needed, so it never moves the
        // walker.
        if (e.position.x < 200 && e.position.y < 200 && night) {
            night->SetEnabled(!night->enabled());
            // The walker's light copies the overlay's new state, so the two stay in step.
            if (light) light->SetEnabled(night->enabled());
            return;
        }
        Camera* cam = Camera::Main(engine().scene());
        if (!cam || !walker) return;
        const Vec2 world =
            cam->ScreenToWorld(e.position, {RenderSystem::kLogicalWidth, RenderSystem::kLogicalHeight});
        walker->goal = world;
        if (burst) {
            burst->transform().SetPosition(world);
            burst->Emit(24);
        }
        if (auto* audio = engine().GetSystem<AudioSystem>()) audio->PlaySound("sfx/ui_touch");
    }

private:
    PointerRouter::ReceiverId receiver_ = 0;
};

void BuildWorldDemo(Engine& e) {
    Scene& scene = e.scene();
    GameObject* root = scene.CreateObject("WorldDemo");
    auto* level = root->AddComponent<DemoLevel>();
    // On a failed load the scene keeps just the root object, with no camera or touch area.
    TiledLoadResult loaded = TiledLoader().Load(AssetPaths::Resolve("demo/world_demo.tmj").string());
    if (!loaded.Ok()) {
        Log::Error("world demo: " + loaded.error);
        return;
    }
    // The map has to reach its final place before the loops below, since SetTileMap takes the
    // address of each layer's tiles. Don't add or remove layers afterwards.
    level->map = std::move(*loaded.map);
    RenderSystem* render = e.GetSystem<RenderSystem>();
    for (auto& ts : level->map.tileSets)
        if (render && ts.tileSet) render->RegisterTileSet(*ts.tileSet);
    int order = 0;
    for (auto& layer : level->map.tileLayers) {
        auto* r = scene.CreateObject(layer.name, &root->transform())->AddComponent<TileMapRenderer>();
        r->SetTileMap(&layer.tiles);
        r->orderInLayer = order++;
    }
    const Marker* spawn = nullptr;
    // With several spawn markers the last one wins; with none the walker starts at (7, 3).
    for (const Marker* m : level->map.FindMarkers("SpawnPoint")) spawn = m;
    const Vec2 start = spawn ? spawn->position : Vec2{7, 3};

    GameObject* marker = scene.CreateObject("Walker");
    marker->transform().SetPosition(start);
    auto* sprite = marker->AddComponent<SpriteRenderer>();
    sprite->sprite = "icons/char_1";
    sprite->size = Vec2{1.2f, 1.2f};
    auto* walker = marker->AddComponent<DemoWalker>();
    walker->level = level;
    auto* light = marker->AddComponent<Light2D>();
    light->radius = 4.0f;
    light->SetEnabled(false);

    GameObject* camObj = scene.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10.0f;
    auto* follow = camObj->AddComponent<DemoCameraFollow>();
    follow->target = marker;
    follow->x = level->map.width * 0.5f;
    follow->minY = cam->orthographicSize;
    // Keeps the view inside the map: a height of 40 gives 10 to 30. For a height of 15 the result
    // would be 5, below minY, so it is raised to 10 to keep the range valid for std::clamp.
    follow->maxY = std::max(follow->minY, level->map.height - cam->orthographicSize);
    camObj->transform().SetPosition({follow->x, follow->minY});

    GameObject* burstObj = scene.CreateObject("ClickBurst");
    auto* burst = burstObj->AddComponent<ParticleSystem>();
    // Particles come only from DemoTouch's Emit call, so automatic play and the steady rate are
    // both off.
    burst->playOnAwake = false;
    burst->looping = false;
    burst->rateOverTime = 0;
    burst->lifetimeMin = 0.3f;
    burst->lifetimeMax = 0.7f;
    burst->speedMin = 2;
    burst->speedMax = 6;
    burst->sizeStart = 0.25f;
    burst->sizeEnd = 0.05f;
    burst->colorStart = Color::FromBytes(255, 220, 90);
    burst->colorEnd = Color::FromBytes(255, 80, 20, 0);

    auto* night = scene.CreateObject("Night")->AddComponent<NightOverlay>();
    night->SetEnabled(false);

    // As a child of the camera the hint moves with the view, 8.8 above its centre and so inside
    // the half height of 10.
    auto* hint = scene.CreateObject("Hint", &camObj->transform())->AddComponent<WorldText>();
    hint->transform().SetLocalPosition({0, 8.8f});
    hint->text = "Click to walk - top-left corner: night";
    hint->fontSize = 0.5f;
    hint->bold = true;

    // These links are filled in after the component is added, which is why DemoTouch checks each
    // one before use.
    auto* touch = root->AddComponent<DemoTouch>();
    touch->walker = walker;
    touch->burst = burst;
    touch->night = night;
    touch->light = light;
}

}  // namespace

void RegisterWorldDemoScene(Engine& engine) {
    engine.RegisterScene("WorldDemo", BuildWorldDemo);
}

}  // namespace ks
