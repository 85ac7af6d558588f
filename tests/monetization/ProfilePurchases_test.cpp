/*
 * Sets up a real profile on a settings store that can be told to refuse writes, then puts one
 * purchase through the in-app purchase controller three times. The catalogue supplies the shop,
 * the shop supplies the grants, and the controller applies them to the user's saved data. Refused
 * writes must leave balances and the transaction list alone. Once writes work again, the same
 * transaction must pay out a single time.
 */
#include "monetization/ProfilePurchases.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FailingSettings.h"
#include "GameStatics.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentReport.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalStoreService.h"

namespace {

// Grants on the real profile over a store that can fill up: a grant the disk refused leaves the
// balances and the transaction list as they were and is not confirmed; delivered again once the
// disk has room, it is granted once.
TEST(ProfilePurchasesTest, AGrantTheDiskRefusedChangesNothingAndIsGrantedOnRedelivery) {
    ResetGameStatics();
    ks::Log::SetQuiet(true);
    ks::test::FailingSettings settings;
    // The failing store goes in before the engine and DataManager exist, so the profile is built
    // on top of it.
    ks::Settings::SetInstance(&settings);
    {
        ks::Engine engine(std::make_unique<ks::ManualClock>(), 1);
        auto shop = std::make_shared<DataShopController>();
        ContentReport report;
        ASSERT_TRUE(CatalogueLoader::Load(KS_SOURCE_DIR "/assets/catalogue", *shop, report));
        engine.Instantiate(
            [shop](ks::GameObject& root) { root.AddComponent<DataManager>()->dataShop = shop; },
            "DataManager");
        // A frame of zero length runs before DataManager::instance and its userProfile are read
        // below.
        engine.Step(0.0f);
        UserProfileController& user = *DataManager::instance->userProfile;
        ProductDefine::Init("test.app");
        ks::LocalStoreService store(ks::LocalStoreMode::Approve, {});
        ProfilePurchases profile(user);
        InAppPurchaseController iap(store, profile, PurchaseGrants::Build(*shop));
        const int gems = user.GetBaseItem(USER_DATA_SIMPLE::DIAMOND);
        const ks::StorePurchase p{ProductDefine::PACK_IAP_1.productId, "local-1"};

        settings.FailFromNextWrite();
        EXPECT_EQ(iap.ProcessPurchase(p), ks::PurchaseProcessing::Pending);
        EXPECT_EQ(user.GetBaseItem(USER_DATA_SIMPLE::DIAMOND), gems);
        EXPECT_EQ(user.GetBaseItem(USER_DATA_SIMPLE::BOOSTER_MS), 0);
        EXPECT_TRUE(iap.GrantedTransactions().empty());

        settings.Heal();
        // Both deliveries carry the id "local-1" and both are answered Complete, yet the balance
        // rises by 300 rather than 600.
        EXPECT_EQ(iap.ProcessPurchase(p), ks::PurchaseProcessing::Complete);
        EXPECT_EQ(iap.ProcessPurchase(p), ks::PurchaseProcessing::Complete);
        EXPECT_EQ(user.GetBaseItem(USER_DATA_SIMPLE::DIAMOND), gems + 300);
        // Read from the store itself, so this shows that the boosters were saved and not just
        // changed in memory.
        EXPECT_EQ(settings.GetInt("keyDataUserBOOSTER_MS"), 5);
        EXPECT_EQ(iap.GrantedTransactions(), std::vector<std::string>{"local-1"});
        engine.scene().DestroyNonPersistent();
        // Walks a copy of the root list, so destroying a root cannot disturb the iteration.
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
    }
    ResetGameStatics();
}

}  // namespace
