#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "monetization/AdManager.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/ProfilePurchases.h"
#include "monetization/PurchaseGrants.h"
#include "platform/core/WallClock.h"
#include "platform/services/LocalAdsService.h"
#include "platform/services/LocalStoreService.h"
#include "platform/ui/Text.h"
#include "ui/equipment/ShopController.h"
#include "ui/layers/PopUpController.h"
#include "ui/lobby/LobbyFixture.h"

// The lobby with the real store stand-in, purchase controller and ads manager behind it, on a
// manual wall clock. The store is made in the mode asked for; it is ready only after its first
// update (Frames), so a test can look at a shop opened before that.
class ShopFixture : public LobbyFixture {
public:
    static constexpr int64_t kStartMillis = 1798000000000;  // a Tuesday in December 2026

    explicit ShopFixture(ks::LocalStoreMode storeMode = ks::LocalStoreMode::Approve,
                         ks::LocalAdsMode adsMode = ks::LocalAdsMode::Watch) {
        ks::WallClock::SetSource([this] { return nowMillis; });
        ProductDefine::Init("test.app");
        ks::LocalStoreDef def;
        def.path = (dir / "store.json").string();
        for (size_t i = 0; i < ProductDefine::arr.size(); ++i)
            def.prices[ProductDefine::arr[i].productId] = "$" + std::to_string(i + 1) + ".99";
        storeService = std::make_unique<ks::LocalStoreService>(storeMode, def);
        purchases = std::make_unique<ProfilePurchases>(profile());
        iap = std::make_unique<InAppPurchaseController>(*storeService, *purchases,
                                                        PurchaseGrants::Build(*data->dataShop));
        IAPPackController::store = iap.get();
        iap->InitializePurchasing(ProductDefine::arr);
        adsService = std::make_unique<ks::LocalAdsService>(adsMode);
        ads = std::make_unique<AdManager>(*adsService, AdIds{"app", "banner", "inter", "video"});
        AdManager::instance = ads.get();
        ads->Open();
    }
    ~ShopFixture() {
        IAPPackController::store = nullptr;
        AdManager::instance = nullptr;
        ads.reset();
        adsService.reset();
        iap.reset();
        storeService.reset();
        ks::WallClock::SetSource({});
    }

    // Frames of 1/60 s; the services move on with each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            storeService->Update(1.0 / 60.0);
            ads->Tick(1.0 / 60.0);
            Step();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    void ClockForward(double seconds) { nowMillis += static_cast<int64_t>(seconds * 1000.0); }

    // The shop tab, shown as the player reaches it (the lobby opened, tab 0 chosen).
    ShopController* OpenShop() {
        if (!lobby && !Open()) return nullptr;
        Tap("TabButton_0");
        Frames(60);
        return Shop();
    }
    ShopController* Shop() {
        return lobby ? lobby->gameObject().GetComponentInChildren<ShopController>(true) : nullptr;
    }

    int Gems() { return profile().GetBaseItem(USER_DATA_SIMPLE::DIAMOND); }
    int Coins() { return profile().GetBaseItem(USER_DATA_SIMPLE::COIN); }
    int Item(USER_DATA_SIMPLE kind) { return profile().GetBaseItem(kind); }
    void SetGems(int gems) { profile().UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, gems - Gems()); }

    // The message popup on top of the Bottom stack: "title|text", or "" when the top is no popup.
    std::string TopPopup() {
        UICanvasController* ui = UICanvasController::Instance;
        auto* popup =
            ui ? dynamic_cast<PopUpController*>(ui->GetCurrentLayer(AbsUICanvas::Position::Bottom)) : nullptr;
        if (!popup || popup->IsClosing()) return "";
        return (popup->txtTittle ? popup->txtTittle->text : "") + "|" +
               (popup->txtContent ? popup->txtContent->text : "");
    }
    // Closes the top popup by its close button.
    void ClosePopup() {
        UICanvasController* ui = UICanvasController::Instance;
        if (auto* popup =
                ui ? dynamic_cast<PopUpController*>(ui->GetCurrentLayer(AbsUICanvas::Position::Bottom))
                   : nullptr)
            if (popup->btnClose) popup->btnClose->Press();
        Frames(40);
    }
    // The text of the live element of this name ("" when there is none).
    std::string TextOf(const std::string& name) {
        ks::GameObject* o = Find(name);
        ks::Text* t = o ? o->GetComponent<ks::Text>() : nullptr;
        return t ? t->text : "";
    }
    // The text of the first element named `child` under the element `parent`.
    std::string TextUnder(const std::string& parent, const std::string& child) {
        ks::GameObject* o = Find(parent);
        if (!o) return "";
        for (ks::Text* t : o->GetComponentsInChildren<ks::Text>(true))
            if (t->gameObject().name == child) return t->text;
        return "";
    }

    int64_t nowMillis = kStartMillis;
    std::unique_ptr<ks::LocalStoreService> storeService;
    std::unique_ptr<ProfilePurchases> purchases;
    std::unique_ptr<InAppPurchaseController> iap;
    std::unique_ptr<ks::LocalAdsService> adsService;
    std::unique_ptr<AdManager> ads;
};
