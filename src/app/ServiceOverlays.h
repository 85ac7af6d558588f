#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {

class Engine;
class GameObject;
class LocalAdsService;
class LocalStoreService;
class LocalAnalyticsService;
class Text;

// The local stand-ins' own screens, above every layer and kept across scene loads: the rewarded
// video (AdOverlay with AdCountdown and BtnAdClose), the interstitial (InterstitialOverlay with
// BtnInterClose) and the store's confirm dialog (StoreDialog with StoreDialogPrice, BtnStoreBuy and
// BtnStoreCancel). Each covers the whole screen, so nothing below takes a tap while it shows.
class ServiceOverlays final : public Behaviour {
public:
    // Sorting order above any game layer.
    static constexpr int kSortingOrder = 30000;

    // Builds the overlays in the engine's scene, kept across loads, and hooks them to the stand-ins
    // (which must outlive them). Returns the root.
    static ServiceOverlays* Create(Engine& engine, LocalAdsService& ads, LocalStoreService& store,
                                   std::shared_ptr<LocalAnalyticsService> analytics);

    // Forgets the stand-ins (they are going away before the scene).
    void Detach();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Build();

    LocalAdsService* ads_ = nullptr;
    LocalStoreService* store_ = nullptr;
    std::shared_ptr<LocalAnalyticsService> analytics_;
    Ref<GameObject> video_, inter_, dialog_, interClose_;
    Ref<Text> countdown_, price_, closeLabel_;
};

}  // namespace ks
