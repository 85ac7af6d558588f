// Frame-loop cost with many active behaviours, and routines waiting.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Empty : public ks::Behaviour {
public:
    // Empty on purpose: its run gives the cost of the loop and the call alone, and the Mover run
    // at the same count shows what moving adds.
    void Update() override {}
};

class Mover : public ks::Behaviour {
public:
    void Update() override { transform().Translate({0.0f, engine().time().deltaTime}); }
};

template <class B>
void RunFrames(benchmark::State& state) {
    ks::Engine engine(std::make_unique<ks::ManualClock>());
    const int n = static_cast<int>(state.range(0));
    // One object for each behaviour, so the cost of n objects is measured along with that of n
    // behaviours.
    for (int i = 0; i < n; ++i) engine.scene().CreateObject("b")->AddComponent<B>();
    engine.Step(1.0f / 60.0f);  // run the Start calls outside the measurement
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["behaviours"] = n;
}

void BM_FrameEmptyBehaviours(benchmark::State& s) {
    RunFrames<Empty>(s);
}
void BM_FrameMovingBehaviours(benchmark::State& s) {
    RunFrames<Mover>(s);
}

class Waiter : public ks::Behaviour {
public:
    // Never ends. Half a second is 30 steps of 1/60 s, and as all the routines start in the same
    // frame, they wake together: most frames only find them waiting, and the average includes the
    // few that resume them all.
    ks::Routine Loop() {
        for (;;) co_await ks::WaitForSeconds{0.5};
    }
    void Start() override { StartRoutine(Loop()); }
};

void BM_FrameWaitingRoutines(benchmark::State& s) {
    RunFrames<Waiter>(s);
}

}  // namespace

BENCHMARK(BM_FrameEmptyBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMovingBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
