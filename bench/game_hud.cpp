// The level's HUD: what one frame costs with the HUD drawn over an empty scene, against the same
// frame without it, and with the hurt flash fading.
#include <benchmark/benchmark.h>

#include <memory>

#include "level/GameplayEvent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/InLevelLayerTemplates.h"

namespace {

// Builds an engine with animation, tweens, rendering and the UI, then lets three benchmarks step
// it at 60 Hz. Both variants register the same templates and create the same canvas controller,
// and differ only in whether the INGAME layer is shown, so subtracting their times leaves the
// layer's own cost. The two setup steps run before timing starts. On destruction the static UI
// state is cleared while the engine still exists, because the next benchmark in this process
// builds a fresh scene.
struct HudScene {
    explicit HudScene(bool withHud) : engine(std::make_unique<ks::ManualClock>()) {
        ks::Log::SetQuiet(true);
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        engine.AddSystem<ks::RenderSystem>(engine);
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        InLevelLayerTemplates::Register(engine);
        ui = engine.scene().CreateObject("UI")->AddComponent<UICanvasController>();
        ui->data = LayerTemplates::GetData();
        engine.Step(1.0f / 60.0f);
        // Shown after the first step and followed by another, so the layer's first frame falls
        // outside the measured loop.
        if (withHud) ui->ShowLayer(UICanvasKey::INGAME);
        engine.Step(1.0f / 60.0f);
    }
    ~HudScene() {
        UICanvasController::Instance = nullptr;
        PopUpController::ResetStatics();
    }
    ks::Engine engine;
    UICanvasController* ui = nullptr;
};

void BM_FrameWithoutHud(benchmark::State& state) {
    HudScene s(false);
    for (auto _ : state) s.engine.Step(1.0f / 60.0f);
}

void BM_FrameWithHud(benchmark::State& state) {
    HudScene s(true);
    for (auto _ : state) s.engine.Step(1.0f / 60.0f);
}

// A hit every 30 frames keeps the flash fading the whole time.
void BM_FrameWithHudAndHurtFlash(benchmark::State& state) {
    HudScene s(true);
    int frame = 0;
    for (auto _ : state) {
        // The counter is tested before it grows, so hits fall on frames 0, 30, 60 and so on, half
        // a simulated second apart, and the first measured frame already has one.
        if (frame++ % 30 == 0) GameplayEvent::Trigger(GameplayEventType::PlayerGetDamage);
        s.engine.Step(1.0f / 60.0f);
    }
}

}  // namespace

BENCHMARK(BM_FrameWithoutHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithHudAndHurtFlash)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
