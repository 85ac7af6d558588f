// The reward screens: how many frames a wheel spin and a chest opening take (with and without
// "open now"), and how many frames pass from a tap until each reward screen is on screen. The frame
// figures are counters, not times; the times are the CPU cost of running them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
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
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/rewards/OpenChestController.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/rewards/SpinWheel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RewardsScene {
    RewardsScene()
        : dir(std::filesystem::temp_directory_path() / ("ks_bench_rewards_" + std::to_string(getpid()))),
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
        RewardsTemplates::Register(engine);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        data = DataManager::Ensure(engine, shop);
        engine.Step(kFrame);
        data->fisrtLayer = UICanvasKey::CANVAS_LOBBY;
        engine.Instantiate(LayerTemplates::kCanvasController);
        Step(60);
        ui = UICanvasController::Instance;
    }
    ~RewardsScene() {
        engine.scene().DestroyNonPersistent();
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        UICanvasController::Instance = nullptr;
        LobbyController::ResetStatics();
        OpenChestController::ResetStatics();
        ks::Settings::SetInstance(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    bool Tap(const char* name) {
        ks::GameObject* object = ks::UiAutomation::FindElement(engine, name);
        ks::Button* button = object ? object->GetComponent<ks::Button>() : nullptr;
        return button && button->Press();
    }
    // Frames stepped until `done`, at most `most`.
    template <class F>
    int FramesUntil(F done, int most = 5000) {
        int frames = 0;
        while (!done() && frames < most) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    std::filesystem::path dir;
    std::unique_ptr<ks::Settings> store;
    ks::Engine engine;
    DataManager* data = nullptr;
    UICanvasController* ui = nullptr;
};

// One free spin onto each slot in turn, from wherever the last one left the wheel: frames from the
// tap on "spin" until the close button is back (speed-up, slow-down, flash and rest).
void BM_WheelSpinFrames(benchmark::State& state) {
    RewardsScene s;
    int least = 1 << 30, most = 0, slot = 0;
    for (auto _ : state) {
        s.store->DeleteKey(std::string(SpinWheel::keySpinWheelFreeDay));
        s.ui->HideLayer(UICanvasKey::SPINNING);
        s.Step(30);
        s.Tap("BtnSpinWheel");
        s.Step(2);
        auto* wheel = s.ui->GetLayer<SpinWheel>();
        wheel->scriptedSlot = slot++ % 8;
        s.Tap("BtnSpin");
        s.FramesUntil([&] { return !wheel->IsSpinning(); });
        least = std::min(least, wheel->GetLastSpinFrames());
        most = std::max(most, wheel->GetLastSpinFrames());
    }
    state.counters["least_frames"] = least;
    state.counters["most_frames"] = most;
}
BENCHMARK(BM_WheelSpinFrames)->Iterations(24)->Unit(benchmark::kMillisecond);

// A chest opening from its start until the open-again buttons are shown; argument 1 taps "open now"
// on the second frame.
void BM_ChestSequenceFrames(benchmark::State& state) {
    RewardsScene s;
    s.data->userProfile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 1000);
    int frames = 0;
    for (auto _ : state) {
        OpenChestController* chest = OpenChestController::Open(ChestPayment::HeldChest);
        s.Step(1);
        if (state.range(0) == 1) s.Tap("BtnOpenInstant");
        frames = 1 + s.FramesUntil([&] { return !chest->IsOpening(); });
        state.PauseTiming();
        chest->Close();
        s.Step(30);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ChestSequenceFrames)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Frames from a tap on the lobby's button until a screen's element is shown (0: the same frame).
void BM_FramesFromTapToShownScreen(benchmark::State& state) {
    static const char* const kScreens[][3] = {{"BtnOpenCrateNew", "BtnOpenByGem", "BtnCrateClose"},
                                              {"BtnSpinWheel", "BtnSpin", "BtnSpinClose"},
                                              {"BtnTaskOnline", "BtnClaim", "BtnOnlineClose"}};
    const auto& screen = kScreens[state.range(0)];
    RewardsScene s;
    int frames = 0;
    for (auto _ : state) {
        s.Tap(screen[0]);
        frames = s.FramesUntil([&] { return ks::UiAutomation::IsShown(s.engine, screen[1]); }, 100);
        state.PauseTiming();
        s.Tap(screen[2]);
        s.Step(40);
        state.ResumeTiming();
    }
    state.SetLabel(screen[0]);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FramesFromTapToShownScreen)->DenseRange(0, 2)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
