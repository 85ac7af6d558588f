// The lobby: filling one map page, one lobby frame at its 30 fps, and how many frames pass from a
// tab tap until the tab's content is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LobbyBench.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/MainLobbyController.h"

namespace {

struct LobbyScene : LobbyBench {
    LobbyScene() : LobbyBench("lobby") {
        engine.Step(1.0f / 30.0f);
        OpenLobby();
        Steps(60, 1.0f / 30.0f);
        lobby = UICanvasController::Instance->GetLayer<LobbyController>();
    }
    MainLobbyController* Map() const { return dynamic_cast<MainLobbyController*>(lobby->listTabLobby.at(2)); }

    LobbyController* lobby = nullptr;
};

void BM_FillMapPage(benchmark::State& state) {
    LobbyScene s;
    MainLobbyController* map = s.Map();
    ks::GameObject* page = map->levelList->GetShownItem(map->levelList->GetItemCount() - 1);
    int index = 0;
    for (auto _ : state) map->OnFillItem(index++ % 4, *page);
}
BENCHMARK(BM_FillMapPage);

void BM_LobbyFrame(benchmark::State& state) {
    LobbyScene s;
    for (auto _ : state) s.engine.Step(1.0f / 30.0f);
    state.SetLabel("one 1/30 s frame, map tab");
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond);

// Frames from a tap on the shop tab until its content is on screen (a counter, not a time).
void BM_FramesFromTapToShownTab(benchmark::State& state) {
    LobbyScene s;
    int frames = 0;
    for (auto _ : state) {
        ks::UiAutomation::FindElement(s.engine, "TabButton_0")->GetComponent<ks::Button>()->Press();
        frames = 0;
        while (!ks::UiAutomation::IsShown(s.engine, "GemPack_0") && frames < 100) {
            s.engine.Step(1.0f / 30.0f);
            ++frames;
        }
        state.PauseTiming();
        ks::UiAutomation::FindElement(s.engine, "TabButton_2")->GetComponent<ks::Button>()->Press();
        for (int i = 0; i < 20; ++i) s.engine.Step(1.0f / 30.0f);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FramesFromTapToShownTab)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
