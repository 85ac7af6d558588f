// Figures of the services: one store delivery with its grant on the real profile (SQLite, one saved
// group), and one analytics event on the local service (kept, written once a second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/ProfilePurchases.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalStoreService.h"
#include "platform/storage/Settings.h"

namespace {

// Gives each benchmark an empty folder of its own, with the process id in its name so that
// parallel runs do not share files. Both benchmarks do their work in an inner block, so whatever
// holds files there is destroyed before the folder is removed. The purchase case builds a real
// profile through DataManager and feeds deliveries straight to the purchase controller; the
// analytics case logs an event and advances the service's clock in each iteration.
std::filesystem::path BenchDir(const char* name) {
    auto dir =
        std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_ProcessPurchaseWithGrant(benchmark::State& state) {
    ks::Log::SetQuiet(true);
    const auto dir = BenchDir("ks_bench_iap");
    {
        auto store = ks::Settings::Open(dir.string()).store;
        ks::Settings::SetInstance(store.get());
        ks::Engine engine(std::make_unique<ks::ManualClock>(), 1);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(KS_SOURCE_DIR "/assets/catalogue", *shop, report);
        engine.Instantiate(
            [shop](ks::GameObject& root) { root.AddComponent<DataManager>()->dataShop = shop; },
            "DataManager");
        // A frame of zero length lets the new DataManager start without game time passing; its
        // instance and userProfile are dereferenced just below.
        engine.Step(0.0f);
        ProductDefine::Init("bench.app");
        ks::LocalStoreService stand(ks::LocalStoreMode::Approve, {});
        ProfilePurchases profile(*DataManager::instance->userProfile);
        InAppPurchaseController iap(stand, profile, PurchaseGrants::Build(*shop));
        long long n = 0;
        for (auto _ : state) {
            // The counter gives each delivery its own id, bench-0, bench-1 and so on, so none
            // repeats an earlier one.
            const ks::StorePurchase p{ProductDefine::GEM_1.productId, "bench-" + std::to_string(n++)};
            benchmark::DoNotOptimize(iap.ProcessPurchase(p));
        }
        engine.scene().DestroyNonPersistent();
        // Loops over a copy of the root list, because destroying roots may change the original
        // during the walk.
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        // One more step frees the destroyed objects while the settings store is still open and
        // installed.
        engine.Step(0.0f);
        DataManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessPurchaseWithGrant)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AnalyticsEvent(benchmark::State& state) {
    const auto dir = BenchDir("ks_bench_analytics");
    {
        ks::LocalAnalyticsService service((dir / "analytics.jsonl").string());
        for (auto _ : state) {
            service.LogEvent("LEVEL_PLAYED_1");
            // Each event advances the clock by 1/60 s, so 60 events share one write and the figure
            // includes that share of its cost.
            service.Update(1.0 / 60.0);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
