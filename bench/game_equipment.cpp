// The equipment browser: choosing a type (its eight rows filled), the frames from a type tab's tap
// until its rows are drawn, and one buy's saved group (coins and item together).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiAutomation.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/equipment/EquipmentRules.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyTemplates.h"

namespace {

struct UpgradeScene {
    UpgradeScene()
        : dir(std::filesystem::temp_directory_path() / ("ks_bench_equipment_" + std::to_string(getpid()))),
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
        EquipmentTemplates::Register(engine);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        data = DataManager::Ensure(engine, shop);
        engine.Step(1.0f / 30.0f);
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        ks::GameObject* made = engine.Instantiate(LayerTemplates::kCanvasController);
        made->GetComponent<UICanvasController>()->data = LayerTemplates::GetData();
        for (int i = 0; i < 60; ++i) engine.Step(1.0f / 30.0f);
        Press("TabButton_1");
        for (int i = 0; i < 30; ++i) engine.Step(1.0f / 30.0f);
        browser = ks::UiAutomation::FindElement(engine, "Tab_1")->GetComponent<EquipmentBrowser>();
    }
    ~UpgradeScene() {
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
    void Press(const std::string& name) {
        ks::UiAutomation::FindElement(engine, name)->GetComponent<ks::Button>()->Press();
    }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
    DataManager* data = nullptr;
    EquipmentBrowser* browser = nullptr;
};

void BM_ChooseType(benchmark::State& state) {
    UpgradeScene s;
    int type = 0;
    for (auto _ : state) s.browser->ChooseType(++type % 6);
    state.SetLabel("rows, slots, tabs and row states of one type");
}
BENCHMARK(BM_ChooseType)->Unit(benchmark::kMicrosecond);

// Frames from a tap on a type tab until its last row is drawn with the new item (a counter).
void BM_FramesFromTypeTapToRows(benchmark::State& state) {
    UpgradeScene s;
    int frames = 0;
    int type = 0;
    for (auto _ : state) {
        type = type == 1 ? 5 : 1;
        s.Press("TypeTab_" + std::to_string(type));
        frames = 0;
        while (!ks::UiAutomation::IsShown(s.engine, "ItemRow_3/BtnBuy") && frames < 100) {
            s.engine.Step(1.0f / 30.0f);
            ++frames;
        }
        s.engine.Step(1.0f / 30.0f);
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FramesFromTypeTapToRows)->Iterations(5)->Unit(benchmark::kMillisecond);

// One buy: the check, the coins and the item in one saved group (then sold back outside the timing).
void BM_BuyTransaction(benchmark::State& state) {
    UpgradeScene s;
    UserProfileController& p = *s.data->userProfile;
    p.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 1000000);
    for (auto _ : state) {
        EquipmentRules::Buy(p, *s.data->dataShop, 501);
        state.PauseTiming();
        p.RemoveItem(501);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuyTransaction)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
