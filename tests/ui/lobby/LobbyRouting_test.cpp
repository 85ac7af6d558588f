/*
 * Checks where a player is sent on start and when the lobby puts an offer on top of itself. Both
 * depend on the static flag LobbyController::IsAllowShowPopUp: the start scene sets it according
 * to the route, and the first showing of the lobby uses it up. The offer test sets the flag by
 * hand in place of the start scene, and builds a local store and purchase controller that must be
 * ready before the lobby opens.
 */
#include <gtest/gtest.h>

#include <map>

#include "LobbyFixture.h"
#include "monetization/IAPPackController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "monetization/PurchaseGrants.h"
#include "platform/services/LocalStoreService.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/lobby/StartSceneManager.h"

namespace {

TEST(StartRouting, ANewPlayerGoesToTheTutorialAndAReturningOneToTheLobby) {
    struct Case {
        bool played;
        const char* scene;
        UICanvasKey layer;
        bool offerAllowed;
    } cases[] = {{false, "GamePlay", UICanvasKey::TUTORIAL, false},
                 {true, "Lobby", UICanvasKey::CANVAS_LOBBY, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(StartSceneManager::GetRoute(c.played).scene, c.scene);
        EXPECT_EQ(StartSceneManager::GetRoute(c.played).firstLayer, c.layer);
        // A new fixture for each case gives a profile with the tutorial unplayed, so only the
        // returning player needs a change.
        LobbyFixture f;
        if (c.played) f.profile().SetPlayedTutorial();
        f.engine.Instantiate([](ks::GameObject& root) { root.AddComponent<StartSceneManager>(); }, "Start");
        // Two frames let the start manager run and choose its route.
        f.Step(2);
        EXPECT_EQ(f.data->fisrtLayer, c.layer) << "played " << c.played;
        EXPECT_EQ(LobbyController::IsAllowShowPopUp, c.offerAllowed);
        // The load waits behind the loading panel.
        EXPECT_NE(f.data->coLoadScene, 0u);
    }
}

// A profile for the store stand-in, in memory.
class MemoryProfile final : public PurchaseProfile {
public:
    // Runs the body directly and reports success; nothing is undone or written to disk.
    bool Transaction(const std::function<void()>& body) override {
        body();
        return true;
    }
    int GetBaseItem(USER_DATA_SIMPLE) const override { return 0; }
    void UpdateBaseItem(USER_DATA_SIMPLE, int) override {}
    std::string GetString(const std::string& key) const override {
        // An unknown key reads as an empty string, and the lookup does not add it to the map.
        auto it = strings.find(key);
        return it == strings.end() ? "" : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    std::map<std::string, std::string> strings;
};

// The offer layer stands in as a plain screen; showing it is what is checked.
class OfferProbe : public KorvaneSoldierCanvas {};

TEST(LobbyOffer, ShownOnlyOnTheFirstShowingAfterTheStartAndOnlyWhenAllowed) {
    struct Case {
        bool fromStart;
        int lastLevel;  // the offer needs a player past level 4
        bool shown;
    } cases[] = {{true, 5, true}, {true, 2, false}, {false, 5, false}};
    for (const Case& c : cases) {
        LobbyFixture f;
        // Init comes first because the product list is read twice below, for the prices and for
        // InitializePurchasing.
        ProductDefine::Init("test.app");
        ks::LocalStoreDef def;
        def.path = (f.dir / "store.json").string();
        for (const ProductIAP& p : ProductDefine::arr) def.prices[p.productId] = "$1.99";
        ks::LocalStoreService store(ks::LocalStoreMode::Approve, def);
        MemoryProfile purchases;
        InAppPurchaseController iap(store, purchases, PurchaseGrants::Build(*f.data->dataShop));
        iap.InitializePurchasing(ProductDefine::arr);
        // The store answers during its update, so the controller is asked whether it is
        // initialized only after this.
        store.Update(0.1);
        ASSERT_TRUE(iap.IsInitialized());
        // A static pointer to a local object: it is cleared at the end of the round, before iap
        // goes out of scope.
        IAPPackController::store = &iap;
        f.profile().UpdateLastLevelReached(c.lastLevel);
        // Set after the fixture is built and before Open, since the first showing of the lobby
        // reads it.
        LobbyController::IsAllowShowPopUp = c.fromStart;
        // The template name must be registered before Open, where the callback ties it to the
        // IAP_POPUP key.
        f.engine.templates().Register("probe.offer", [](ks::GameObject& root) {
            LayerCanvasFactory::Frame frame;
            frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
            LayerCanvasFactory::Configure(*root.AddComponent<OfferProbe>(), frame, UICanvasKey::IAP_POPUP);
        });
        LobbyController* lobby = f.Open(
            [](UICanvasController& ui) { ui.data.SetTemplate(UICanvasKey::IAP_POPUP, "probe.offer"); });
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(UICanvasController::Instance->IsLayerExisted(UICanvasKey::IAP_POPUP), c.shown)
            << "from start " << c.fromStart << ", last level " << c.lastLevel;
        // The flag is used up even when no offer appeared, as for the player at level 2, so a
        // later showing cannot bring it.
        EXPECT_FALSE(LobbyController::IsAllowShowPopUp);
        // A later showing of the lobby offers nothing more.
        UICanvasController::Instance->HideLayer(UICanvasKey::IAP_POPUP);
        // Lets the hidden layer finish closing, so that the check below sees only what the second
        // showing does.
        f.Step(40);
        lobby->ShowLayer();
        f.Step(10);
        EXPECT_FALSE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::IAP_POPUP));
        IAPPackController::store = nullptr;
        // The next round calls Init again and starts from empty statics.
        ProductDefine::ResetStatics();
    }
}

}  // namespace
