// The layer manager: making a layer from its template the first time, showing it again from the
// cache, how many frames pass before a shown popup is drawn; and the cost of one Shot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/audio/AudioAssistant.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"

namespace {

struct LayerScene {
    LayerScene() : engine(std::make_unique<ks::ManualClock>()) {
        ks::Log::SetQuiet(true);
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        engine.AddSystem<ks::RenderSystem>(engine);
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        ui = engine.scene().CreateObject("UI")->AddComponent<UICanvasController>();
        ui->data = LayerTemplates::GetData();
        engine.Step(1.0f / 60.0f);
    }
    ~LayerScene() {
        UICanvasController::Instance = nullptr;
        PopUpController::ResetStatics();
    }
    ks::Engine engine;
    UICanvasController* ui = nullptr;
};

// The popup made from its template each time (the made one is destroyed when hidden).
void BM_CreateLayerFirstTime(benchmark::State& state) {
    LayerScene s;
    for (auto _ : state) {
        AbsUICanvas* layer = s.ui->ShowPopUpWarning("Oops!", "There are no video to watch now");
        state.PauseTiming();
        layer->allowDestroy = true;
        layer->layerAnimType = AbsUICanvas::AnimType::None;
        s.ui->HideLayer(layer);
        s.engine.Step(1.0f / 60.0f);  // frees the destroyed copy
        state.ResumeTiming();
    }
}

// The same popup shown again from the cache.
void BM_ShowLayerFromCache(benchmark::State& state) {
    LayerScene s;
    AbsUICanvas* first = s.ui->ShowPopUpWarning("Oops!", "There are no video to watch now");
    first->layerAnimType = AbsUICanvas::AnimType::None;
    s.ui->HideLayer(first);
    for (auto _ : state) {
        AbsUICanvas* layer = s.ui->ShowPopUpWarning("Oops!", "There are no video to watch now");
        state.PauseTiming();
        s.ui->HideLayer(layer);
        state.ResumeTiming();
    }
}

// Frames from ShowLayer until the popup's title is on screen (0: drawn in the frame it was shown).
void BM_FramesUntilDrawn(benchmark::State& state) {
    LayerScene s;
    int frames = 0;
    for (auto _ : state) {
        AbsUICanvas* layer = s.ui->ShowPopUpWarning("Oops!", "There are no video to watch now");
        frames = 0;
        while (!ks::UiAutomation::IsShown(s.engine, "PopUpTitle") && frames < 60) {
            s.engine.Step(1.0f / 60.0f);
            ++frames;
        }
        s.ui->HideLayer(layer);
        for (int i = 0; i < 30; ++i) s.engine.Step(1.0f / 60.0f);
    }
    state.counters["frames_to_drawn"] = frames;
}

void BM_Shot(benchmark::State& state) {
    ks::Log::SetQuiet(true);
    ks::Engine engine(std::make_unique<ks::ManualClock>());
    ks::AudioSettings settings;
    settings.folder = std::filesystem::path(KS_SOURCE_DIR) / "assets/audio";
    engine.AddSystem<ks::AudioSystem>(nullptr, settings);
    auto* assistant = engine.scene().CreateObject("DataManager")->AddComponent<AudioAssistant>();
    assistant->audioFolder = settings.folder;
    AudioAssistant::Shot(NameSound::UI_Touch);  // the table and the clip load outside the measure
    for (auto _ : state) {
        AudioAssistant::mixBuffer.clear();
        AudioAssistant::Shot(NameSound::UI_Touch);
        engine.GetSystem<ks::AudioSystem>()->LateFrame();
    }
    AudioAssistant::ResetStatics();
}

}  // namespace

BENCHMARK(BM_CreateLayerFirstTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowLayerFromCache)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesUntilDrawn)->Iterations(5);
BENCHMARK(BM_Shot)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
