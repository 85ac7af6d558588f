// The shop: the lobby's opening with the shop tab built in, the shop tab's first showing after a
// tap (to its first drawn frame), and the frames between a store delivery and its grant and message.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "LobbyBench.h"
#include "data/profile/UserProfileController.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/ProfilePurchases.h"
#include "monetization/PurchaseGrants.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/LocalStoreService.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiAutomation.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A lobby over the real catalogue with the store stand-in approving at once.
struct ShopScene : LobbyBench {
    ShopScene() : LobbyBench("shop") {
        ProductDefine::Init("bench.app");
        ks::LocalStoreDef def;
        def.path = (dir / "store.json").string();
        for (const ProductIAP& p : ProductDefine::arr) def.prices[p.productId] = "$1.99";
        store = std::make_unique<ks::LocalStoreService>(ks::LocalStoreMode::Approve, def);
        purchases = std::make_unique<ProfilePurchases>(*data->userProfile);
        iap = std::make_unique<InAppPurchaseController>(*store, *purchases, PurchaseGrants::Build(*shop));
        IAPPackController::store = iap.get();
        iap->InitializePurchasing(ProductDefine::arr);
        Step();
    }
    ~ShopScene() {
        DestroyScene();
        IAPPackController::ResetStatics();
        iap.reset();
        store.reset();
        ProductDefine::ResetStatics();
        PopUpController::ResetStatics();
    }
    void Step() {
        store->Update(1.0 / 30.0);
        engine.Step(1.0f / 30.0f);
    }
    // Opens the lobby (the shop tab is built with it) and lets it settle.
    void OpenShopLobby() {
        OpenLobby();
        for (int i = 0; i < 3; ++i) Step();
    }
    bool Shown(const char* name) { return ks::UiAutomation::IsShown(engine, name); }

    std::unique_ptr<ks::LocalStoreService> store;
    std::unique_ptr<ProfilePurchases> purchases;
    std::unique_ptr<InAppPurchaseController> iap;
};

// The lobby's opening, the shop tab built in: instantiate and three frames.
void BM_OpenLobbyWithShop(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<ShopScene>();
        state.ResumeTiming();
        s->OpenShopLobby();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLobbyWithShop)->Unit(benchmark::kMillisecond)->Iterations(10);

// The shop tab's first showing: from the tap on its lobby tab to the first frame that draws its
// first gem pack; "first_show_ms" is that time, "frames" how many frames it took.
void BM_ShopTabFirstShow(benchmark::State& state) {
    double ms = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<ShopScene>();
        s->OpenShopLobby();
        for (int i = 0; i < 60; ++i) s->Step();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        s->Tap("TabButton_0");
        frames = 0;
        while (!s->Shown("GemPack_0") && frames < 100) {
            s->Step();
            ++frames;
        }
        ms = Ms(start);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["first_show_ms"] = ms;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ShopTabFirstShow)->Unit(benchmark::kMillisecond)->Iterations(10);

// Frames from the frame a gem pack's purchase is delivered to the frame its gems and message are
// there (0: the same frame).
void BM_DeliveryToMessageFrames(benchmark::State& state) {
    ShopScene s;
    s.OpenShopLobby();
    s.Tap("TabButton_0");
    for (int i = 0; i < 60; ++i) s.Step();
    int frames = 0;
    for (auto _ : state) {
        const int gems = s.data->userProfile->dataPlayer.diamond;
        s.Tap("GemPack_0");
        // The store delivers in its next update; the grant and the popup come with it.
        s.Step();
        frames = 0;
        while ((s.data->userProfile->dataPlayer.diamond == gems || !s.Shown("PopUpContent")) &&
               frames < 100) {
            s.Step();
            ++frames;
        }
        state.PauseTiming();
        s.Tap("BtnPopUpClose");
        for (int i = 0; i < 20; ++i) s.Step();
        state.ResumeTiming();
    }
    state.counters["frames_after_delivery"] = frames;
}
BENCHMARK(BM_DeliveryToMessageFrames)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
