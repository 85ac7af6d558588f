/*
 * Reads the service settings from JSON and uses them to create the local ad, store, analytics and
 * remote-configuration services for one run. InstallServices loads the settings first and stops
 * the app if they are unusable, before anything is installed. It then sets up the product list,
 * collects the prices, connects the analytics sinks and hands the services to a ServicesSystem,
 * which the engine runs from there on. The product list has to be initialised before the prices
 * are matched to it.
 */
#include "app/ServicesInstall.h"

#include <fstream>
#include <memory>

#include "app/App.h"
#include "app/ServicesSystem.h"
#include "data/profile/DataManager.h"
#include "monetization/AnalyticHelper.h"
#include "monetization/ProductDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalRemoteConfigService.h"
#include "platform/services/LocalStoreService.h"

namespace ks {
namespace {

// Returns the text under the key, or an empty string with a message in `error`. An earlier message
// is kept, so a caller can read several fields in a row, test once at the end and report the first
// bad one.
std::string Field(const nlohmann::json& j, const char* key, std::string& error) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) {
        if (error.empty()) error = std::string(key) + ": needs a text";
        return {};
    }
    return j[key].get<std::string>();
}

}  // namespace

// `out` may be partly filled when this returns false, so a caller should use it only on success.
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
    // A missing "ads" block becomes a null value, which Field then reports as "app_id: needs a
    // text".
    const nlohmann::json ads = j.is_object() && j.contains("ads") ? j["ads"] : nlohmann::json();
    out.adsAppId = Field(ads, "app_id", field);
    out.bannerId = Field(ads, "banner", field);
    out.interId = Field(ads, "interstitial", field);
    out.videoId = Field(ads, "rewarded", field);
    if (j.is_object() && j.contains("prices") && j["prices"].is_object())
        out.prices = j["prices"];
    else if (field.empty())
        field = "prices: needs an object of texts by product suffix";
    // With the prices {"gems": 5} the message is "prices: gems: needs a text". InstallServices
    // relies on this check: it reads each price as a string, which would throw on another type.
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
    // These are the defaults; a non-empty option is parsed over them below.
    LocalAdsMode adsMode = window ? LocalAdsMode::Ask : LocalAdsMode::Watch;
    LocalStoreMode storeMode = window ? LocalStoreMode::Ask : LocalStoreMode::Approve;
    if (!app.options().adsMode.empty()) ParseLocalAdsMode(app.options().adsMode, adsMode);
    if (!app.options().storeMode.empty()) ParseLocalStoreMode(app.options().storeMode, storeMode);

    // Fills the list that the loop below walks, so it has to come first.
    ProductDefine::Init(settings.storeIdentifier);
    LocalStoreDef storeDef;
    storeDef.path = app.dataDir() + "/store_pending.json";
    for (const ProductIAP& p : ProductDefine::arr) {
        // Cuts off the store identifier and the separator after it: with "a.b", the id "a.b.gems"
        // gives substr(4), "gems". Each id must be at least that long, or substr throws.
        const std::string suffix = p.productId.substr(settings.storeIdentifier.size() + 1);
        // Tested first because operator[] would insert a null for a missing suffix, and reading
        // that as a string throws. A product without a price is left out of the map.
        if (settings.prices.contains(suffix))
            storeDef.prices[p.productId] = settings.prices[suffix].get<std::string>();
    }
    auto analytics = std::make_shared<LocalAnalyticsService>(app.dataDir() + "/analytics.jsonl");
    // Both sinks capture the shared pointer by value, so the analytics service lives at least as
    // long as either of them.
    AnalyticHelper::SetSink([analytics](std::string_view name) { analytics->LogEvent(name); });
    AnalyticHelper::SetScreenSink([analytics](std::string_view screen) { analytics->LogScreen(screen); });

    // The remote configuration belongs to this run: the next App installs its own.
    DataManager::SetRemoteService(std::make_shared<LocalRemoteConfigService>());
    app.AddEndHook([] { DataManager::SetRemoteService(nullptr); });

    Engine& engine = app.engine();
    // The four ad ids are passed by position and are all strings, so a swapped pair would still
    // compile.
    auto& system = engine.AddSystem<ServicesSystem>(
        engine, std::make_unique<LocalAdsService>(adsMode),
        std::make_unique<LocalStoreService>(storeMode, storeDef), analytics,
        AdIds{settings.adsAppId, settings.bannerId, settings.interId, settings.videoId});
    // Captures the system by reference: the provider must not be called once the engine has
    // destroyed it.
    app.AddStateProvider("services", [&system] { return system.Dump(); });
}

}  // namespace ks
