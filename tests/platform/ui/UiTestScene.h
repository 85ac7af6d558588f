#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiFactory.h"

namespace ks::test {

// A headless engine on a manual clock with input, drawing and the interface system, 1080 x 1920.
struct UiTestScene {
    UiTestScene() {
        Log::SetQuiet(true);
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(c));
        input = &engine->AddSystem<InputSystem>(*engine);
        render = &engine->AddSystem<RenderSystem>(*engine);
        ui = &UISystem::Get(*engine);
    }
    // One frame of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60.0);
            engine->Step(1.0f / 60.0f);
        }
    }
    // A press and release at a screen point, a frame each.
    void Tap(Vec2 screen) {
        input->PushPointerDown(screen);
        Step();
        input->PushPointerUp(screen);
        Step();
    }
    Scene& scene() { return engine->scene(); }
    // A plain raycast target of `size` at a canvas point (y up), on `parent`.
    GameObject* Block(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
        Image* img = UiFactory::CreateImage(parent, name, "", size);
        RectTransform::Of(img->gameObject())->SetAnchor({0, 0});
        RectTransform::Of(img->gameObject())->anchoredPosition = center;
        return &img->gameObject();
    }

    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
    UISystem* ui = nullptr;
};

// Canvas point (y up) to screen point (y down) on the 1080 x 1920 screen.
inline Vec2 ScreenOf(Vec2 canvas) {
    return {canvas.x, 1920.0f - canvas.y};
}

}  // namespace ks::test
