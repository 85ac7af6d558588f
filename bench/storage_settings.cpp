// Durable settings writes, atomic groups and reads, on a real file on disk. The folder is made under
// $KS_BENCH_DIR when set, else under the current folder (not /tmp, which may be memory-backed and
// would hide the cost of syncing).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// Owns one scratch directory: the constructor makes it and the destructor deletes it with its
// contents. Each benchmark declares it before the store, so the store is destroyed first and its
// files are removed afterwards.
class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("KS_BENCH_DIR");
        std::filesystem::path root = base != nullptr ? base : std::filesystem::current_path().string();
        std::string pattern = (root / "ks-settings-bench-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, so the pattern must be a writable
        // string. If it fails, path_ stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

std::unique_ptr<ks::Settings> OpenOrSkip(benchmark::State& state, const BenchFolder& folder) {
    ks::Settings::OpenResult opened = ks::Settings::Open(folder.Path());
    // Null goes back to the caller after the skip is recorded, so each benchmark must return
    // before using the store.
    if (!opened.store) state.SkipWithError(opened.message.c_str());
    return std::move(opened.store);
}

// Runs `body` once per iteration and reports the median and 90th percentile of single calls, which
// the mean hides when a few syncs stall.
template <typename Body>
void TimeEachCall(benchmark::State& state, Body body) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    // No samples means no valid index for the two reads below.
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    // With 10 samples the median is index 5 (the upper of the middle two) and this is index 9, the
    // slowest.
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

void BM_DurableSingleWrite(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<ks::Settings> s = OpenOrSkip(state, folder);
    if (!s) return;
    int value = 0;
    TimeEachCall(state, [&] { s->SetInt("keyDataUserCOIN", ++value); });
}
BENCHMARK(BM_DurableSingleWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_AtomicGroupOf100(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<ks::Settings> s = OpenOrSkip(state, folder);
    if (!s) return;
    std::vector<std::string> keys;
    // Keys are built ahead of the loop, so the timing holds no string building.
    for (int i = 0; i < 100; ++i) keys.push_back("KeyQuantityItem" + std::to_string(i));
    int generation = 0;
    TimeEachCall(state, [&] {
        // All 100 keys get the same number, one higher than in the previous group.
        ++generation;
        ks::SettingsGroup group(*s);
        for (const std::string& key : keys) s->SetInt(key, generation);
        group.Commit();
    });
}
BENCHMARK(BM_AtomicGroupOf100)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_Read(benchmark::State& state) {
    BenchFolder folder;
    std::unique_ptr<ks::Settings> s = OpenOrSkip(state, folder);
    if (!s) return;
    const int keyCount = static_cast<int>(state.range(0));
    {
        // The block ends the group's lifetime before the timed reads begin.
        ks::SettingsGroup group(*s);
        for (int i = 0; i < keyCount; ++i) s->SetInt("keyLevelPlayed_" + std::to_string(i), i);
        s->SetString("dayPlayCounterMain", "-8584987563928475807");
        group.Commit();
    }
    int i = 0;
    for (auto _ : state) {
        // The index wraps: with 100 keys, iteration 100 reads key 0 again. Building the key string
        // is part of the measured time.
        benchmark::DoNotOptimize(s->GetInt("keyLevelPlayed_" + std::to_string(i++ % keyCount)));
        benchmark::DoNotOptimize(s->GetString("dayPlayCounterMain"));
    }
    // Each iteration does two reads, so the item rate counts reads.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Read)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ks::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv; what remains is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
