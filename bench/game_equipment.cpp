// The equipment browser: choosing a type (its eight rows filled), the frames from a type tab's tap
// until its rows are drawn, and one buy's saved group (coins and item together).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "LobbyBench.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiAutomation.h"
#include "ui/equipment/EquipmentBrowser.h"
#include "ui/equipment/EquipmentRules.h"
#include "ui/equipment/EquipmentTemplates.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"

namespace {

struct UpgradeScene : LobbyBench {
    UpgradeScene() : LobbyBench("equipment") {
        EquipmentTemplates::Register(engine);
        engine.Step(1.0f / 30.0f);
        OpenLobby()->data = LayerTemplates::GetData();
        Steps(60, 1.0f / 30.0f);
        Press("TabButton_1");
        Steps(30, 1.0f / 30.0f);
        browser = ks::UiAutomation::FindElement(engine, "Tab_1")->GetComponent<EquipmentBrowser>();
    }
    void Press(const std::string& name) { Tap(name); }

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
