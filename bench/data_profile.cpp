// The profile's cost on a real settings file on disk: one UpdateBaseItem, a spend-and-grant
// Transaction, and LoadData over the real catalogue. The folder is made under $KS_BENCH_DIR when
// set, else under the current folder (not /tmp, which may be memory-backed and would hide the
// cost of syncing). Each reports the median and 90th percentile of single calls.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// Holds one temporary folder, the store opened in it and a profile set up on that store. The
// constructor can stop early, so a benchmark must check Ready() before it touches the profile.
class BenchProfile {
public:
    explicit BenchProfile(benchmark::State& state) {
        ks::Log::SetQuiet(true);
        const char* base = std::getenv("KS_BENCH_DIR");
        std::filesystem::path root = base != nullptr ? base : std::filesystem::current_path().string();
        std::string pattern = (root / "ks-profile-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place. path_ is set only when the folder was made,
        // so the destructor cannot remove a folder that this object did not create.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        ks::Settings::OpenResult opened = ks::Settings::Open(path_);
        if (!opened.store) {
            state.SkipWithError(opened.message.c_str());
            return;
        }
        store_ = std::move(opened.store);
        // The instance is a plain pointer to the store owned here, so it must be set before the
        // profile is used.
        ks::Settings::SetInstance(store_.get());
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, report);
        manager.dataShop = shop;
        profile.Init(&manager);
    }
    ~BenchProfile() {
        // Clears the shared pointer before the store is freed, and frees the store before its
        // folder is deleted.
        ks::Settings::SetInstance(nullptr);
        store_.reset();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    bool Ready() const { return store_ != nullptr; }

    // Declared before the profile, which is given its address in Init, so the manager is destroyed
    // after the profile.
    DataManager manager;
    UserProfileController profile;

private:
    std::string path_;
    std::unique_ptr<ks::Settings> store_;
};

// Times each call by itself, because the library's own figure is an average, which hides slow
// single calls. Storing the sample happens after the clock has been read, so it does not count
// towards it.
template <typename Body>
void TimeEachCall(benchmark::State& state, Body body) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        micros.push_back(took.count());
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    // Both indexes stay in range for any size above zero. Ten samples give index 5, the upper of
    // the two middle ones, and index 9, the largest.
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

void BM_UpdateBaseItem(benchmark::State& state) {
    BenchProfile b(state);
    if (!b.Ready()) return;
    TimeEachCall(state, [&] { b.profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, 1); });
}
BENCHMARK(BM_UpdateBaseItem)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_SpendAndGrantTransaction(benchmark::State& state) {
    BenchProfile b(state);
    if (!b.Ready()) return;
    int round = 0;
    TimeEachCall(state, [&] {
        // The transaction is a local of the timed body, so its construction and destruction are
        // measured together with the two changes and the commit.
        UserProfileController::Transaction purchase(b.profile);
        b.profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, -1);
        // The second argument runs 1, 2, up to 40, then 0 and round again, so consecutive calls
        // never pass the same value.
        b.profile.AddNewItem(104, ++round % 41, 0);
        benchmark::DoNotOptimize(purchase.Commit());
    });
}
BENCHMARK(BM_SpendAndGrantTransaction)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LoadDataRealCatalogue(benchmark::State& state) {
    BenchProfile b(state);
    if (!b.Ready()) return;
    // The catalogue was read once in the constructor, so reading its files is not part of this
    // time.
    TimeEachCall(state, [&] { b.profile.dataPlayer.LoadData(*b.manager.dataShop); });
}
BENCHMARK(BM_LoadDataRealCatalogue)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
