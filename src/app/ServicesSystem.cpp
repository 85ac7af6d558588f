/*
 * Owns the service objects for a run and drives them once a frame. The constructor publishes the
 * ad manager globally, while the overlays and the store controller are created later from
 * LateFrame, the latter once the player data exists. From then on each frame passes unscaled time
 * to the ad manager, the store and analytics. The destructor withdraws the global pointers and
 * unhooks the callbacks before the members are destroyed.
 */
#include "app/ServicesSystem.h"

#include <string>

#include "app/ServiceOverlays.h"
#include "data/profile/DataManager.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/ProfilePurchases.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalStoreService.h"
#include "ui/equipment/ShopTrade.h"
#include "ui/layers/UICanvasController.h"

namespace ks {

ServicesSystem::ServicesSystem(Engine& engine, std::unique_ptr<LocalAdsService> ads,
                               std::unique_ptr<LocalStoreService> store,
                               std::shared_ptr<LocalAnalyticsService> analytics, AdIds ids)
    : engine_(engine), ads_(std::move(ads)), store_(std::move(store)), analytics_(std::move(analytics)) {
    // Uses the member `ads_`, as the parameter `ads` has already been moved from.
    adManager_ = std::make_unique<AdManager>(*ads_, std::move(ids));
    AdManager::instance = adManager_.get();
    // A phone pauses the game below a full-screen ad and resumes it after.
    ads_->SetPauseHook([this](bool paused) { engine_.SendApplicationPause(paused); });
    // Opened last, when the global instance and the pause hook are already in place.
    adManager_->Open();
}

// Each global is cleared only if it still points at this system's object, so one published by
// another system survives. The members then go in reverse order of declaration: the purchase
// controller and ad manager before the store and ads they were built on.
ServicesSystem::~ServicesSystem() {
    if (IAPPackController::store == iap_.get()) IAPPackController::store = nullptr;
    if (AdManager::instance == adManager_.get()) AdManager::instance = nullptr;
    if (overlays_) overlays_->Detach();
    // The engine is going: an ad destroyed now must not send pause hooks into its scene.
    ads_->SetPauseHook({});
    // Repeats what Detach does, for the case where the overlays no longer exist or were not yet
    // made.
    ads_->SetPresenter({});
    store_->SetPresenter({});
}

void ServicesSystem::LateFrame() {
    // Comes before the ticks below, so the presenters are registered by the time an ad or a store
    // dialog opens in this frame.
    if (!overlays_) overlays_ = ServiceOverlays::Create(engine_, *ads_, *store_, analytics_);
    StartStoreWhenReady();
    const double dt = engine_.time().unscaledDeltaTime;
    adManager_->Tick(dt);
    store_->Update(dt);
    if (analytics_) analytics_->Update(dt);
}

nlohmann::json ServicesSystem::Dump() const {
    // The ad manager, ads and store exist from construction, but `iap_` stays null until the store
    // starts; its entries read false until then.
    return {{"videos_loaded", adManager_->VideosLoaded()},
            {"interstitial_loaded", adManager_->IsInterLoaded()},
            {"ad_showing", ads_->IsShowing()},
            {"reward_pending", adManager_->IsRewardPending()},
            {"purchase_waiting", iap_ && iap_->IsPurchasePending()},
            {"purchases_pending", store_->PendingCount()},
            {"store_dialog", store_->DialogProduct() != nullptr},
            {"store_initialized", iap_ && iap_->IsInitialized()}};
}

void ServicesSystem::StartStoreWhenReady() {
    // Runs each frame and gives up quietly until the profile and shop data are both there. Once
    // `iap_` is set, the rest is not run again.
    if (iap_ || !DataManager::instance || !DataManager::instance->userProfile ||
        !DataManager::instance->dataShop)
        return;
    // Made before the controller, which is given a reference to it.
    purchases_ = std::make_unique<ProfilePurchases>(*DataManager::instance->userProfile);
    iap_ = std::make_unique<InAppPurchaseController>(*store_, *purchases_,
                                                     PurchaseGrants::Build(*DataManager::instance->dataShop));
    // The handler captures nothing and looks up the data manager on each call, so it copes with
    // one that has gone since.
    iap_->SetUnclaimedHandler([](const std::string& id) {
        // No screen is waiting (it closed, or the purchase came after a restart): the goods are
        // granted already; the player is told what came.
        const DataManager* data = DataManager::instance;
        if (!data || !data->dataShop) return;
        const ShopMessage message = ShopTrade::ForUnclaimedDelivery(id, *data->dataShop);
        Log::Info("store: " + id + " granted with no screen waiting; " + message.text);
        // The log line above is written even when there is no canvas to show the popup on.
        if (UICanvasController::Instance)
            UICanvasController::Instance->ShowPopUpWarning(message.title, message.text);
    });
    // The handler and the global pointer are set before initialisation starts, so a purchase
    // delivered during it finds both.
    IAPPackController::store = iap_.get();
    iap_->InitializePurchasing(ProductDefine::arr);
}

}  // namespace ks
