// The reward screens: how many frames a wheel spin and a chest opening take (with and without
// "open now"), and how many frames pass from a tap until each reward screen is on screen. The frame
// figures are counters, not times; the times are the CPU cost of running them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "LobbyBench.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"
#include "ui/rewards/OpenChestController.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/rewards/SpinWheel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RewardsScene : LobbyBench {
    RewardsScene() : LobbyBench("rewards") {
        RewardsTemplates::Register(engine);
        engine.Step(kFrame);
        ui = OpenLobby();
        Step(60);
    }
    ~RewardsScene() {
        DestroyScene();
        OpenChestController::ResetStatics();
    }
    void Step(int frames) { Steps(frames, kFrame); }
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

    UICanvasController* ui = nullptr;
};

// One free spin onto each slot in turn, from wherever the last one left the wheel: frames from the
// tap on "spin" until the close button is back (speed-up, slow-down, flash and rest).
void BM_WheelSpinFrames(benchmark::State& state) {
    RewardsScene s;
    int least = 1 << 30, most = 0, slot = 0;
    for (auto _ : state) {
        s.settings->DeleteKey(std::string(SpinWheel::keySpinWheelFreeDay));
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
