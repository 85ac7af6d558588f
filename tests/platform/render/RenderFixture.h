#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace ks::test {

// An engine on a manual clock with a render system and a main camera of size 10 at the origin.
struct RenderFixture {
    RenderFixture() {
        Log::SetQuiet(true);
        camera = engine.scene().CreateObject("Camera")->AddComponent<Camera>();
        camera->gameObject().tag = "MainCamera";
    }
    ~RenderFixture() { Log::SetQuiet(false); }

    GameObject* Make(const std::string& name, Vec2 position = {}) {
        GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(position);
        return o;
    }

    Engine engine{std::make_unique<ManualClock>(), 7};
    RenderSystem& render = engine.AddSystem<RenderSystem>(engine);
    Camera* camera = nullptr;
};

}  // namespace ks::test
