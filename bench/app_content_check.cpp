// The start-up content check on the shipped content: what every start pays before its first frame
// (the budget is 20 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "app/AppContentCheck.h"
#include "app/BossContentCheck.h"
#include "data/catalogue/ContentReport.h"

namespace {

void BM_StartupContentCheck(benchmark::State& state) {
    ks::ContentCheckDef def;
    def.assetsDir = std::string(KS_SOURCE_DIR) + "/assets";
    def.level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ContentReport report = ks::CheckStartupContent(def);
        if (!report.IsClean()) state.SkipWithError(report.ToText().c_str());
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_StartupContentCheck)->Arg(-1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The bosses' share of it: the attack records and the five brains built on bare bosses.
void BM_BossBrainCheck(benchmark::State& state) {
    const std::string assets = std::string(KS_SOURCE_DIR) + "/assets";
    for (auto _ : state) {
        ContentReport report;
        ks::BossContentCheck::CheckBrains(assets, 5, report);
        if (!report.IsClean()) state.SkipWithError(report.ToText().c_str());
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_BossBrainCheck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
