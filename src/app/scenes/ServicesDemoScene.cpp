/*
 * Builds a screen for trying out rewarded videos, interstitials and purchases against the real
 * profile. The builder ensures a data manager, creates the canvas and puts a ServicesDemo
 * component on it, then fills in the component's text references and connects the buttons. A tap
 * calls WatchVideo or Buy, which report an immediate refusal through Say and leave success to a
 * callback that may come later. The balances need no notification, because Update reads them from
 * the profile each frame.
 */
#include "app/scenes/ServicesDemoScene.h"

#include <memory>
#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "monetization/AdManager.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

using ks::Vec2;

// The demo screen: shows the balances every frame and what the last request came to.
class ServicesDemo final : public ks::Behaviour {
public:
    // Filled in by BuildServicesDemo after the component is added; each use tests its reference
    // first, so an empty one is just skipped.
    ks::Ref<ks::Text> coins, gems, message;

    // Reads the profile afresh each frame, so a change from any source shows up by itself. Without
    // a profile the texts keep their last content, at first "Coins: 0" and "Gems: 0".
    void Update() override {
        const UserProfileController* p = DataManager::instance ? DataManager::instance->userProfile : nullptr;
        if (!p) return;
        if (coins) coins->SetText("Coins: " + std::to_string(p->GetBaseItem(USER_DATA_SIMPLE::COIN)));
        if (gems) gems->SetText("Gems: " + std::to_string(p->GetBaseItem(USER_DATA_SIMPLE::DIAMOND)));
    }

    void Say(const std::string& text) {
        ks::Log::Info("services demo: " + text);
        if (message) message->SetText(text);
    }

    // The coins are added only inside the reward callback, never on the tap. The return value
    // tells just whether the request was taken up.
    void WatchVideo() {
        AdManager* ads = AdManager::instance;
        if (!ads) return Say("No ads service");
        const AdManager::RewardRequest r = ads->ShowReward(
            [this] {
                // The profile is looked up again here and not captured, because time may pass
                // between the request and the reward.
                if (UserProfileController* p =
                        DataManager::instance ? DataManager::instance->userProfile : nullptr)
                    p->UpdateBaseItem(USER_DATA_SIMPLE::COIN, 50);
                Say("+50 coins");
            },
            this);
        // NoVideo and Busy are the two results reported at once; for others the next message comes
        // from the callback.
        if (r == AdManager::RewardRequest::NoVideo)
            Say(std::string(StringHelper::CONTENT_THERE_ARE_NO_VIDEO_TO_WATCH));
        if (r == AdManager::RewardRequest::Busy) Say("A video is already on its way");
    }

    // Starts a purchase and reports how it went. It credits nothing itself: the callback only says
    // thanks, and a new balance appears when Update reads it from the profile.
    void Buy(const ProductIAP& product) {
        InAppPurchaseController* store = IAPPackController::store;
        if (!store) return Say("The store is not ready");
        using R = InAppPurchaseController::BuyResult;
        const R r = store->BuyProductID(
            product.productId,
            [this](const std::string&) { Say(std::string(StringHelper::THANK_FOR_PURCHASE)); }, this);
        // These results mean the purchase did not start. Other results print nothing here, and the
        // thanks follow from the callback.
        if (r == R::NotInitialized) Say("The store is not ready");
        if (r == R::Unavailable) Say("Not for sale");
        if (r == R::Busy) Say("A purchase is still on its way");
    }
};

void EnsureDataManager(ks::Engine& engine) {
    // An existing manager is kept as it is, together with its catalogue.
    if (DataManager::instance) return;
    auto shop = std::make_shared<DataShopController>();
    ContentReport report;
    if (!CatalogueLoader::Load(ks::AssetPaths::Resolve("catalogue").string(), *shop, report))
        ks::Log::Error("services demo: the catalogue did not load");
    // The lambda holds its own share of the catalogue, so the data stays alive until the new
    // manager has taken it over.
    engine.Instantiate([shop](ks::GameObject& root) { root.AddComponent<DataManager>()->dataShop = shop; },
                       "DataManager");
}

ks::Text* Label(ks::GameObject& parent, const std::string& name, const std::string& text, float size,
                Vec2 at) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, {900, 100});
    ks::RectTransform::Of(t->gameObject())->anchoredPosition = at;
    return t;
}

// Returns the button so that the caller can attach its listener in the same expression.
ks::Button* DemoButton(ks::GameObject& parent, const std::string& name, const std::string& sprite,
                       const std::string& label, Vec2 at) {
    ks::Button* b = ks::UiFactory::CreateButton(parent, name, sprite, label, {640, 130});
    ks::RectTransform::Of(b->gameObject())->anchoredPosition = at;
    return b;
}

void BuildServicesDemo(ks::Engine& engine) {
    EnsureDataManager(engine);
    engine.Instantiate([](ks::GameObject& root) { root.AddComponent<ks::Camera>(); }, "MainCamera");
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "ServicesDemo", 0);
    ks::Image* bg = ks::UiFactory::CreateImage(*canvas, "Background", "", {1080, 1920});
    bg->color = ks::Color::FromBytes(34, 44, 58);
    ks::RectTransform::Of(bg->gameObject())->Stretch();
    // Added before the labels exist, so its text references are empty until the assignments below.
    auto* demo = canvas->AddComponent<ServicesDemo>();
    Label(*canvas, "DemoTitle", "Services", 80, {0, 760});
    demo->coins = Label(*canvas, "TxtCoins", "Coins: 0", 56, {0, 600});
    demo->gems = Label(*canvas, "TxtGems", "Gems: 0", 56, {0, 500});
    demo->message = Label(*canvas, "TxtDemoMessage", "", 44, {0, -620});
    // The listeners keep this checked reference instead of a raw pointer, so a tap after the
    // component is gone does nothing.
    ks::Ref<ServicesDemo> self = demo;
    DemoButton(*canvas, "BtnDemoVideo", "ui/button_green", "Watch video (+50)", {0, 280})
        ->onClick.AddListener([self] {
            if (self) self->WatchVideo();
        });
    DemoButton(*canvas, "BtnDemoInter", "ui/button_blue", "Show interstitial", {0, 100})
        ->onClick.AddListener([] {
            // Needs no reference to the component, since the result of an interstitial is not
            // reported on screen.
            if (AdManager::instance) AdManager::instance->ShowInter();
        });
    DemoButton(*canvas, "BtnDemoBuyGems", "ui/button_yellow", "Buy 100 gems", {0, -80})
        ->onClick.AddListener([self] {
            if (self) self->Buy(ProductDefine::GEM_1);
        });
    DemoButton(*canvas, "BtnDemoBuyStarter", "ui/button_red", "Buy starter offer", {0, -260})
        ->onClick.AddListener([self] {
            if (self) self->Buy(ProductDefine::START_OFFER);
        });
}

}  // namespace

void RegisterServicesDemoScene(ks::Engine& engine) {
    engine.RegisterScene("ServicesDemo", BuildServicesDemo);
}
