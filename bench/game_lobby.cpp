// The lobby: filling one map page, one lobby frame at its 30 fps, and how many frames pass from a
// tab tap until the tab's content is drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/MainLobbyController.h"

namespace {

struct LobbyScene {
    LobbyScene()
        : dir(std::filesystem::temp_directory_path() / ("ks_bench_lobby_" + std::to_string(getpid()))),
          engine(std::make_unique<ks::ManualClock>()) {
        ks::Log::SetQuiet(true);
        std::filesystem::remove_all(dir);
        store = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(store.get());
        engine.AddSystem<ks::AnimationSystem>(engine);
        engine.AddSystem<ks::TweenManager>();
        engine.AddSystem<ks::RenderSystem>(engine);
        ks::UISystem::Get(engine);
        LayerTemplates::Register(engine);
        LobbyTemplates::Register(engine);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        shop->listDataStage.resize(20, shop->listDataStage.front());
        DataManager* data = DataManager::Ensure(engine, shop);
        engine.Step(1.0f / 30.0f);
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        engine.Instantiate(LayerTemplates::kCanvasController);
        for (int i = 0; i < 60; ++i) engine.Step(1.0f / 30.0f);
        lobby = UICanvasController::Instance->GetLayer<LobbyController>();
    }
    ~LobbyScene() {
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        UICanvasController::Instance = nullptr;
        LobbyController::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    MainLobbyController* Map() const { return dynamic_cast<MainLobbyController*>(lobby->listTabLobby.at(2)); }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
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
