#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "GameStatics.h"
#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentReport.h"
#include "data/profile/StringHelper.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"
#include "platform/services/LocalStoreService.h"

namespace {

constexpr const char* kStoreId = "test.app";

// A profile in memory whose transactions can be made to fail (a full disk): a failed one leaves
// nothing behind.
class MemoryProfile final : public PurchaseProfile {
public:
    // The body runs even when the write is set to fail, and both maps are then put back from the
    // copy. failWrites is not part of the rollback, so it stays on until the test clears it.
    bool Transaction(const std::function<void()>& body) override {
        const auto before = *this;
        body();
        if (!failWrites) return true;
        counters = before.counters;
        strings = before.strings;
        return false;
    }
    // Reads through find, not operator[], so asking for a missing counter gives 0 without adding a
    // key. Tests that compare the whole map or expect it empty depend on this.
    int GetBaseItem(USER_DATA_SIMPLE k) const override {
        auto it = counters.find(k);
        return it == counters.end() ? 0 : it->second;
    }
    // Adds with no floor: a negative delta can take a counter below zero here, so the clamp seen
    // in the refund test has to come from the controller. A delta of 0 would still create the key.
    void UpdateBaseItem(USER_DATA_SIMPLE k, int delta) override { counters[k] += delta; }
    std::string GetString(const std::string& key) const override {
        auto it = strings.find(key);
        return it == strings.end() ? "" : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }

    std::map<USER_DATA_SIMPLE, int> counters;
    std::map<std::string, std::string> strings;
    bool failWrites = false;
};

// The enum value is the index into the suffix list, so both must keep the same order. START_OFFER,
// for example, gives "test.app" + "." + "starter_offer".
std::string Id(indexInappProduct p) {
    return std::string(kStoreId) + "." +
           std::string(StringHelper::listInappIdProductSuffix[static_cast<size_t>(p)]);
}

// Each test gets its own fixture object, so counters, strings and the store file start empty every
// time.
class Store : public ::testing::Test {
protected:
    Store() : dir(UniqueTestDir("ks_store")) {
        ResetGameStatics();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Must come before any Run is built, because Run reads ProductDefine::arr for both its
        // prices and its product list.
        ProductDefine::Init(kStoreId);
        ContentReport report;
        EXPECT_TRUE(CatalogueLoader::Load(KS_SOURCE_DIR "/assets/catalogue", shop, report));
    }
    ~Store() override {
        ProductDefine::ResetStatics();
        ResetGameStatics();
        std::filesystem::remove_all(dir);
    }

    // A store stand-in and a controller over `profile`, as one run of the game has them.
    struct Run {
        // Declared before iap because members are built in declaration order and the controller is
        // handed this store; it is also destroyed after the controller.
        ks::LocalStoreService store;
        InAppPurchaseController iap;
        Run(ks::LocalStoreMode mode, const std::string& path, PurchaseProfile& profile,
            const DataShopController& shop)
            : store(mode, Def(path)), iap(store, profile, PurchaseGrants::Build(shop)) {
            iap.InitializePurchasing(ProductDefine::arr);
            // Step(0) still ticks once, so the store has had one update before the test asks for
            // anything.
            Step(0);
        }
        // The bound is inclusive, so there is one tick more than the time suggests: Step(0) makes
        // one update of 0.1 s, and Step(0.5) makes six, 0.6 s in all.
        void Step(double seconds) {
            for (double t = 0; t <= seconds; t += 0.1) store.Update(0.1);
        }
        // Static because the constructor calls it in its initialiser list, before any member
        // exists. Every product in the table gets a price; the amount plays no part in these
        // tests.
        static ks::LocalStoreDef Def(const std::string& path) {
            ks::LocalStoreDef d;
            d.path = path;
            for (const ProductIAP& p : ProductDefine::arr) d.prices[p.productId] = "$1.99";
            return d;
        }
    };

    // The same path for every Run of a test, which is how a later Run finds what an earlier one
    // left.
    std::string StoreFile() const { return (dir / "store.json").string(); }

    std::filesystem::path dir;
    DataShopController shop;
    MemoryProfile profile;
};

TEST_F(Store, ProductTableHasThirteenIdsAndOnlyTheStarterOfferIsBoughtOnce) {
    ASSERT_EQ(ProductDefine::arr.size(), 13u);
    for (size_t i = 0; i < ProductDefine::arr.size(); ++i) {
        EXPECT_EQ(ProductDefine::arr[i].productId, Id(static_cast<indexInappProduct>(i)));
        // Compares two booleans, so it checks both directions: the starter offer must be
        // NonConsumable and every other product must not be.
        EXPECT_EQ(ProductDefine::arr[i].productType == ProductIAP::ProductType::NonConsumable,
                  i == static_cast<size_t>(indexInappProduct::START_OFFER))
            << i;
    }
    // Written out by hand, since Id builds its text from the suffix list and could agree with the
    // table on a wrong suffix.
    EXPECT_EQ(ProductDefine::START_OFFER.productId, "test.app.starter_offer");
}

struct GrantCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* label;
    indexInappProduct product;
    std::map<USER_DATA_SIMPLE, int> goods;
};

class Grants : public Store, public ::testing::WithParamInterface<GrantCase> {};

// Approved: exactly that product's goods, once, and the screen hears its own product id.
TEST_P(Grants, ApprovedPurchaseGrantsExactlyItsGoods) {
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    std::vector<std::string> told;
    ASSERT_EQ(
        run.iap.BuyProductID(Id(GetParam().product), [&](const std::string& id) { told.push_back(id); }),
        InAppPurchaseController::BuyResult::Started);
    run.Step(1);
    // Compares the whole map, so a good that was not expected fails the test just as a missing one
    // does, even if its count is 0.
    EXPECT_EQ(profile.counters, GetParam().goods);
    EXPECT_EQ(told, std::vector<std::string>{Id(GetParam().product)});
    EXPECT_EQ(run.store.PendingCount(), 0);
}

using U = USER_DATA_SIMPLE;
// Amounts are written out instead of being read from the loaded catalogue, so a changed grant
// shows up as a failure. The starter offer also sets its bought marker, which is a counter like
// the goods.
INSTANTIATE_TEST_SUITE_P(
    Products, Grants,
    ::testing::Values(
        GrantCase{"gem_pack_0", indexInappProduct::GEM_1, {{U::DIAMOND, 100}}},
        GrantCase{"gem_pack_5", indexInappProduct::GEM_6, {{U::DIAMOND, 6000}}},
        GrantCase{"package_two", indexInappProduct::PACK_2, {{U::AMOUNT_CRATE_NEW, 10}}},
        GrantCase{
            "starter",
            indexInappProduct::START_OFFER,
            {{U::DIAMOND, 300}, {U::COIN, 10000}, {U::AMOUNT_CRATE_NEW, 5}, {U::IS_BOUGHT_STARTER_PACK, 1}}},
        GrantCase{"offer_pack_1",
                  indexInappProduct::IAP_PACK_2,
                  {{U::DIAMOND, 200},
                   {U::BOOSTER_ARMOR, 10},
                   {U::BOOSTER_HP, 10},
                   {U::BOOSTER_DMG, 10},
                   {U::BOOSTER_MS, 10},
                   {U::AMOUNT_CRATE_NEW, 10}}}),
    [](const auto& info) { return std::string(info.param.label); });

struct RefusalCase {
    const char* label;
    ks::LocalStoreMode mode;
};

class Refusals : public Store, public ::testing::WithParamInterface<RefusalCase> {};

// Declined or failed: nothing granted, the callback cleared, and the next purchase can start.
TEST_P(Refusals, NothingIsGrantedAndTheCallbackIsCleared) {
    Run run(GetParam().mode, StoreFile(), profile, shop);
    int told = 0;
    // Started only says the request went out; the refusal arrives later, during the Step below.
    ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::GEM_1), [&](const std::string&) { ++told; }),
              InAppPurchaseController::BuyResult::Started);
    run.Step(1);
    EXPECT_TRUE(profile.counters.empty());
    EXPECT_FALSE(run.iap.IsPurchasePending());
    // A later delivery with no screen waiting is granted but tells the old screen nothing.
    EXPECT_EQ(run.iap.ProcessPurchase({Id(indexInappProduct::GEM_2), "other-1"}),
              ks::PurchaseProcessing::Complete);
    EXPECT_EQ(told, 0);
    // 300 is what GEM_2 alone gives. Had the refused GEM_1 been credited too, the count would be
    // 400.
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 300);
}

INSTANTIATE_TEST_SUITE_P(Modes, Refusals,
                         ::testing::Values(RefusalCase{"decline", ks::LocalStoreMode::Decline},
                                           RefusalCase{"fail", ks::LocalStoreMode::Fail}),
                         [](const auto& info) { return std::string(info.param.label); });

// A late delivery of A while the screen waits for B is credited as A, and B's screen is not told.
TEST_F(Store, ADeliveryIsCreditedByItsOwnProduct) {
    // Ask mode holds the purchase open until AnswerDialog, which leaves room to slip in another
    // delivery while PACK_2 is still waiting.
    Run run(ks::LocalStoreMode::Ask, StoreFile(), profile, shop);
    std::vector<std::string> told;
    ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::PACK_2),
                                   [&](const std::string& id) { told.push_back(id); }),
              InAppPurchaseController::BuyResult::Started);
    EXPECT_EQ(run.iap.ProcessPurchase({Id(indexInappProduct::GEM_3), "late-a"}),
              ks::PurchaseProcessing::Complete);
    // Only GEM_3's 550 diamonds are there. A controller that credited the product being waited for
    // would have added crates instead.
    EXPECT_EQ(profile.counters, (std::map<U, int>{{U::DIAMOND, 550}}));
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(run.store.AnswerDialog(true));
    run.Step(0.5);
    EXPECT_EQ(profile.GetBaseItem(U::AMOUNT_CRATE_NEW), 10);
    EXPECT_EQ(told, std::vector<std::string>{Id(indexInappProduct::PACK_2)});
}

TEST_F(Store, ASecondPurchaseWhileOneWaitsIsRefused) {
    Run run(ks::LocalStoreMode::Slow, StoreFile(), profile, shop);
    ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::GEM_1), {}),
              InAppPurchaseController::BuyResult::Started);
    EXPECT_EQ(run.iap.BuyProductID(Id(indexInappProduct::GEM_2), {}),
              InAppPurchaseController::BuyResult::Busy);
    run.Step(4);
    // 100 is GEM_1 alone; if the refused GEM_2 had gone through as well, this would be 400.
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 100);
}

// A slow purchase paid for just before a quit is granted once, at the next start.
TEST_F(Store, ASlowPurchaseAcrossARestartIsGrantedOnceAtTheNextStart) {
    {
        Run run(ks::LocalStoreMode::Slow, StoreFile(), profile, shop);
        ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::GEM_2), {}),
                  InAppPurchaseController::BuyResult::Started);
        run.Step(1);
        // Just over a second is too short for a slow purchase, so the Run ends, like a quit, with
        // the purchase still waiting in the store's file.
        EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 0);
    }
    {
        Run next(ks::LocalStoreMode::Slow, StoreFile(), profile, shop);
        // This Run is ticked for about 0.7 s in all, less than the first one waited in vain, so
        // the delivery comes from the start itself and not from a new slow wait.
        next.Step(0.5);
        EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 300);
        EXPECT_EQ(next.store.PendingCount(), 0);
    }
    // Runs long enough for a slow delivery to arrive, so a purchase left in the file would show
    // here as 600.
    Run third(ks::LocalStoreMode::Slow, StoreFile(), profile, shop);
    third.Step(4);
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 300);
}

// Killed after the grant landed and before the store heard "complete": the store delivers the
// purchase again and nothing more is granted.
TEST_F(Store, ARedeliveryAfterAKillBetweenGrantAndConfirmGrantsNothingMore) {
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    const ks::StorePurchase p{Id(indexInappProduct::PACK_1), "local-7"};
    EXPECT_EQ(run.iap.ProcessPurchase(p), ks::PurchaseProcessing::Complete);
    const auto after = profile.counters;
    // The same transaction id again must answer Complete, not Pending, or the store would go on
    // delivering it.
    EXPECT_EQ(run.iap.ProcessPurchase(p), ks::PurchaseProcessing::Complete);
    EXPECT_EQ(profile.counters, after);
    EXPECT_EQ(profile.GetBaseItem(U::COIN), 2000);
}

// A grant that could not be saved is not confirmed, and is granted when delivered again.
TEST_F(Store, AGrantThatWasNotSavedIsNotConfirmed) {
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    profile.failWrites = true;
    const ks::StorePurchase p{Id(indexInappProduct::GEM_1), "local-9"};
    EXPECT_EQ(run.iap.ProcessPurchase(p), ks::PurchaseProcessing::Pending);
    EXPECT_TRUE(profile.counters.empty());
    profile.failWrites = false;
    // The failed try must not leave the transaction id behind: if it were remembered, this call
    // would count as a repeat and return Complete without giving the diamonds.
    EXPECT_EQ(run.iap.ProcessPurchase(p), ks::PurchaseProcessing::Complete);
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 100);
}

TEST_F(Store, AnUnknownProductIsNotConfirmed) {
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    // Pending leaves the purchase with the store, so something paid for is not confirmed while
    // nothing can be granted for it.
    EXPECT_EQ(run.iap.ProcessPurchase({"test.app.mystery", "local-3"}), ks::PurchaseProcessing::Pending);
    EXPECT_TRUE(profile.counters.empty());
}

// A refund takes that transaction's grant back once, never below 0.
TEST_F(Store, ARefundTakesTheGrantBackClampedAtZero) {
    Run run(ks::LocalStoreMode::Refund, StoreFile(), profile, shop);
    ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::PACK_3), {}),
              InAppPurchaseController::BuyResult::Started);
    run.Step(0.5);
    EXPECT_EQ(profile.GetBaseItem(U::COIN), 1000);
    // With 400 of the 1000 coins left, taking back the full grant would give -600; the refund has
    // to stop at 0.
    profile.counters[U::COIN] = 400;  // spent some
    run.Step(4);
    EXPECT_EQ(profile.GetBaseItem(U::COIN), 0);
    EXPECT_EQ(profile.GetBaseItem(U::BOOSTER_HP), 0);
    const std::string id = run.iap.GrantedTransactions().at(0);
    profile.counters[U::COIN] = 50;
    // The listed entry carries one extra character in front after the refund, and substr(1) drops
    // it to get the store's id back. The repeated refund must leave the 50 coins alone.
    run.iap.OnRefunded({Id(indexInappProduct::PACK_3), id.substr(1)});
    EXPECT_EQ(profile.GetBaseItem(U::COIN), 50);
}

// Only the newest 50 transaction ids are kept.
TEST_F(Store, TheGrantedListKeepsTheNewestFifty) {
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    // Each id is new, so all 60 count as separate grants. The oldest ten, t0 to t9, drop out,
    // leaving t10 first and t59 last.
    for (int i = 0; i < 60; ++i)
        run.iap.ProcessPurchase({Id(indexInappProduct::GEM_1), "t" + std::to_string(i)});
    const std::vector<std::string> ids = run.iap.GrantedTransactions();
    ASSERT_EQ(ids.size(), InAppPurchaseController::kKeptTransactions);
    EXPECT_EQ(ids.front(), "t10");
    EXPECT_EQ(ids.back(), "t59");
}

// A damaged pending file is set aside; the store starts empty and still sells.
TEST_F(Store, ADamagedStoreFileIsSetAside) {
    { std::ofstream(StoreFile()) << "{\"next\": 3, \"pending\": ["; }
    // The stream above is a temporary, closed at the end of its statement, so the cut-off JSON is
    // fully on disk before the store opens it.
    Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    EXPECT_TRUE(std::filesystem::exists(StoreFile() + ".broken-1"));
    ASSERT_EQ(run.iap.BuyProductID(Id(indexInappProduct::GEM_1), {}),
              InAppPurchaseController::BuyResult::Started);
    run.Step(0.5);
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 100);
}

// The starter offer is owned once bought: a second purchase is refused by the store.
TEST_F(Store, TheStarterOfferIsRememberedAsOwned) {
    {
        Run run(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
        run.iap.BuyProductID(Id(indexInappProduct::START_OFFER), {});
        run.Step(0.5);
    }
    Run next(ks::LocalStoreMode::Approve, StoreFile(), profile, shop);
    EXPECT_TRUE(next.store.IsOwned(Id(indexInappProduct::START_OFFER)));
    // The result is not checked here; the refusal is read from the goods, which stay at 300
    // diamonds instead of reaching 600.
    next.iap.BuyProductID(Id(indexInappProduct::START_OFFER), {});
    next.Step(0.5);
    EXPECT_EQ(profile.GetBaseItem(U::DIAMOND), 300);
}

}  // namespace
