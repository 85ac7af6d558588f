#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "monetization/AdManager.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

class InAppPurchaseController;
class ProfilePurchases;

namespace ks {

class Engine;
class LocalAdsService;
class LocalAnalyticsService;
class LocalStoreService;
class ServiceOverlays;

// Owns the services for the run and moves them on once a frame on real time, so a paused game
// (time scale 0) still counts ad spacing and still pays a reward. The store controller starts once
// the data manager (and so the profile) is there; the overlays are made again should a scene ever
// take them away.
class ServicesSystem final : public EngineSystem {
public:
    ServicesSystem(Engine& engine, std::unique_ptr<LocalAdsService> ads,
                   std::unique_ptr<LocalStoreService> store, std::shared_ptr<LocalAnalyticsService> analytics,
                   AdIds ids);
    ~ServicesSystem() override;
    ServicesSystem(const ServicesSystem&) = delete;
    ServicesSystem& operator=(const ServicesSystem&) = delete;

    void LateFrame() override;
    // The "services" section of dump: videos loaded, reward and purchases pending.
    nlohmann::json Dump() const;

    AdManager& adManager() { return *adManager_; }
    LocalAdsService& ads() { return *ads_; }
    LocalStoreService& store() { return *store_; }

private:
    void StartStoreWhenReady();

    Engine& engine_;
    std::unique_ptr<LocalAdsService> ads_;
    std::unique_ptr<LocalStoreService> store_;
    std::shared_ptr<LocalAnalyticsService> analytics_;
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<ProfilePurchases> purchases_;
    std::unique_ptr<InAppPurchaseController> iap_;
    Ref<ServiceOverlays> overlays_;
};

}  // namespace ks
