#include "app/ServicesInstall.h"

#include <fstream>
#include <memory>

#include "app/App.h"
#include "app/ServiceOverlays.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/ProfilePurchases.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalStoreService.h"

namespace ks {
namespace {

// Owns the services for the run and moves them on once a frame on real time, so a paused game
// (time scale 0) still counts ad spacing and still pays a reward. The store controller starts once
// the data manager (and so the profile) is there; the overlays are made again should a scene ever
// take them away.
class ServicesSystem final : public EngineSystem {
public:
    ServicesSystem(Engine& engine, std::unique_ptr<LocalAdsService> ads,
                   std::unique_ptr<LocalStoreService> store, std::shared_ptr<LocalAnalyticsService> analytics,
                   AdIds ids)
        : engine_(engine), ads_(std::move(ads)), store_(std::move(store)), analytics_(std::move(analytics)) {
        adManager_ = std::make_unique<AdManager>(*ads_, std::move(ids));
        AdManager::instance = adManager_.get();
        // A phone pauses the game below a full-screen ad and resumes it after.
        ads_->SetPauseHook([this](bool paused) { engine_.SendApplicationPause(paused); });
        adManager_->Open();
    }
    ~ServicesSystem() override {
        if (IAPPackController::store == iap_.get()) IAPPackController::store = nullptr;
        if (AdManager::instance == adManager_.get()) AdManager::instance = nullptr;
        if (overlays_) overlays_->Detach();
        // The engine is going: an ad destroyed now must not send pause hooks into its scene.
        ads_->SetPauseHook({});
        ads_->SetPresenter({});
        store_->SetPresenter({});
    }

    void LateFrame() override {
        if (!overlays_) overlays_ = ServiceOverlays::Create(engine_, *ads_, *store_, analytics_);
        StartStoreWhenReady();
        const double dt = engine_.time().unscaledDeltaTime;
        adManager_->Tick(dt);
        store_->Update(dt);
        analytics_->Update(dt);
    }

    nlohmann::json Dump() const {
        return {{"videos_loaded", adManager_->VideosLoaded()},
                {"interstitial_loaded", adManager_->IsInterLoaded()},
                {"ad_showing", ads_->IsShowing()},
                {"reward_pending", adManager_->IsRewardPending()},
                {"purchase_waiting", iap_ && iap_->IsPurchasePending()},
                {"purchases_pending", store_->PendingCount()},
                {"store_dialog", store_->DialogProduct() != nullptr},
                {"store_initialized", iap_ && iap_->IsInitialized()}};
    }

private:
    void StartStoreWhenReady() {
        if (iap_ || !DataManager::instance || !DataManager::instance->userProfile ||
            !DataManager::instance->dataShop)
            return;
        purchases_ = std::make_unique<ProfilePurchases>(*DataManager::instance->userProfile);
        iap_ = std::make_unique<InAppPurchaseController>(
            *store_, *purchases_, PurchaseGrants::Build(*DataManager::instance->dataShop));
        iap_->SetUnclaimedHandler([](const std::string& id) {
            // No screen is waiting (it closed, or the purchase came after a restart): the goods are
            // granted already; the log says so until the layer manager shows the thank-you popup.
            Log::Info("store: " + id + " granted with no screen waiting; Thannk you for you purchase!");
        });
        IAPPackController::store = iap_.get();
        iap_->InitializePurchasing(ProductDefine::arr);
    }

    Engine& engine_;
    std::unique_ptr<LocalAdsService> ads_;
    std::unique_ptr<LocalStoreService> store_;
    std::shared_ptr<LocalAnalyticsService> analytics_;
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<ProfilePurchases> purchases_;
    std::unique_ptr<InAppPurchaseController> iap_;
    Ref<ServiceOverlays> overlays_;
};

std::string Field(const nlohmann::json& j, const char* key, std::string& error) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) {
        if (error.empty()) error = std::string(key) + ": needs a text";
        return {};
    }
    return j[key].get<std::string>();
}

}  // namespace

bool LoadServicesSettings(const std::string& path, ServicesSettings& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
    std::string field;
    out.storeIdentifier = Field(j, "store_identifier", field);
    const nlohmann::json ads = j.is_object() && j.contains("ads") ? j["ads"] : nlohmann::json();
    out.adsAppId = Field(ads, "app_id", field);
    out.bannerId = Field(ads, "banner", field);
    out.interId = Field(ads, "interstitial", field);
    out.videoId = Field(ads, "rewarded", field);
    if (j.is_object() && j.contains("prices") && j["prices"].is_object())
        out.prices = j["prices"];
    else if (field.empty())
        field = "prices: needs an object of texts by product suffix";
    for (auto& [suffix, price] : out.prices.items())
        if (!price.is_string() && field.empty()) field = "prices: " + suffix + ": needs a text";
    if (field.empty()) return true;
    error = path + ": " + field;
    return false;
}

void InstallServices(App& app) {
    const std::string path = AssetPaths::Resolve("services/services.json").string();
    ServicesSettings settings;
    std::string error;
    if (!LoadServicesSettings(path, settings, error)) return app.Stop(ExitCode::BadInput, error);

    const bool window = !app.options().headless;
    LocalAdsMode adsMode = window ? LocalAdsMode::Ask : LocalAdsMode::Watch;
    LocalStoreMode storeMode = window ? LocalStoreMode::Ask : LocalStoreMode::Approve;
    if (!app.options().adsMode.empty()) ParseLocalAdsMode(app.options().adsMode, adsMode);
    if (!app.options().storeMode.empty()) ParseLocalStoreMode(app.options().storeMode, storeMode);

    ProductDefine::Init(settings.storeIdentifier);
    LocalStoreDef storeDef;
    storeDef.path = app.dataDir() + "/store_pending.json";
    for (const ProductIAP& p : ProductDefine::arr) {
        const std::string suffix = p.productId.substr(settings.storeIdentifier.size() + 1);
        if (settings.prices.contains(suffix))
            storeDef.prices[p.productId] = settings.prices[suffix].get<std::string>();
    }
    auto analytics = std::make_shared<LocalAnalyticsService>(app.dataDir() + "/analytics.jsonl");
    AnalyticHelper::SetSink([analytics](std::string_view name) { analytics->LogEvent(name); });

    Engine& engine = app.engine();
    auto& system = engine.AddSystem<ServicesSystem>(
        engine, std::make_unique<LocalAdsService>(adsMode),
        std::make_unique<LocalStoreService>(storeMode, storeDef), analytics,
        AdIds{settings.adsAppId, settings.bannerId, settings.interId, settings.videoId});
    app.AddStateProvider("services", [&system] { return system.Dump(); });
    app.AddStateProvider("profile", [] {
        const DataManager* dm = DataManager::instance;
        if (!dm || !dm->userProfile) return nlohmann::json::object();
        const UserProfileController& p = *dm->userProfile;
        return nlohmann::json{{"coins", p.GetBaseItem(USER_DATA_SIMPLE::COIN)},
                              {"gems", p.GetBaseItem(USER_DATA_SIMPLE::DIAMOND)},
                              {"booster_hp", p.GetBaseItem(USER_DATA_SIMPLE::BOOSTER_HP)},
                              {"booster_dmg", p.GetBaseItem(USER_DATA_SIMPLE::BOOSTER_DMG)},
                              {"booster_armor", p.GetBaseItem(USER_DATA_SIMPLE::BOOSTER_ARMOR)},
                              {"booster_ms", p.GetBaseItem(USER_DATA_SIMPLE::BOOSTER_MS)},
                              {"new_crates", p.GetBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW)},
                              {"starter_bought", p.dataPlayer.isBoughtStarterPack}};
    });
}

}  // namespace ks
