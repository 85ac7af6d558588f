/*
 * Times three animation costs on their own, with no engine running: playing and drawing one
 * character, loading a skeleton file, and stepping a batch of tweens. The first and last do their
 * set-up before the timing loop, so that only per-frame work counts, while the load benchmark
 * reads its file afresh on each pass.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/TweenManager.h"

namespace {

const std::string kDir = std::string(KS_SOURCE_DIR) + "/assets/skeletons/";

// One character's frame: two tracks advanced, posed, and turned into draw items.
void BM_SoldierFrame(benchmark::State& state) {
    auto data = ks::SkeletonLoader::LoadFile(kDir + "enemy_heavy.json").data;
    ks::SkeletonAnimation anim(data);
    anim.SetAnimation(0, "walk_rifle", true);
    anim.SetAnimation(1, "walk_legs", true);
    std::vector<ks::SkeletonDrawItem> items;
    for (auto _ : state) {
        anim.Update(1.0f / 60);
        anim.CollectDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_SoldierFrame);

void BM_LoadSkeleton(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ks::SkeletonLoader::LoadFile(kDir + "boss_5.json").data);
}
BENCHMARK(BM_LoadSkeleton);

// A screen full of value tweens stepped once.
void BM_TweenStep(benchmark::State& state) {
    ks::TweenManager tweens;
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    // Each tween's lambdas hold a reference into the vector, so the vector must not be resized
    // while the tweens are being stepped.
    for (float& v : values) tweens.To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1e6f);
    for (auto _ : state) tweens.Update(1.0f / 60, 1.0f / 60);
}
BENCHMARK(BM_TweenStep)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
