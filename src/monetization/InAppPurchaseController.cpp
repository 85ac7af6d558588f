/*
 * Carries a purchase from the request to the saved goods. InitializePurchasing hands the products
 * to the store, and BuyProductID is refused until OnInitialized has run; it then notes one awaited
 * product and asks the store for it. The goods are given later, in ProcessPurchase, which also
 * accepts deliveries that no screen is waiting for. The stored id list ties the calls together:
 * ProcessPurchase reads it to spot repeats, Grant appends to it, and OnRefunded marks entries in
 * it.
 */
#include "monetization/InAppPurchaseController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/profile/StringHelper.h"
#include "platform/core/Log.h"

using ks::Log;

InAppPurchaseController::InAppPurchaseController(ks::StoreService& store, PurchaseProfile& profile,
                                                 PurchaseGrants grants)
    : store_(store), profile_(profile), grants_(std::move(grants)) {}

void InAppPurchaseController::InitializePurchasing(const std::vector<ProductIAP>& listProduct,
                                                   std::function<void()> initCallback) {
    if (initialized_) {
        if (initCallback) initCallback();
        return;
    }
    if (started_) return;
    // The callback and the started flag are both set before Start, so a store that answers from
    // inside that call finds them in place.
    initializedCallback_ = std::move(initCallback);
    std::vector<ks::StoreProductDef> defs;
    for (const ProductIAP& p : listProduct)
        defs.push_back({p.productId, p.productType == ProductIAP::ProductType::Consumable});
    started_ = true;
    store_.Start(defs, this);
}

void InAppPurchaseController::OnInitialized() {
    initialized_ = true;
    if (initializedCallback_) initializedCallback_();
    Log::Info("On Initialized Success");
}

void InAppPurchaseController::OnInitializeFailed(const std::string& reason) {
    Log::Info("OnInitializeFailed " + reason);
}

// Nothing is changed until every check has passed, so a refused call leaves the callback and owner
// of the waiting purchase intact.
InAppPurchaseController::BuyResult InAppPurchaseController::BuyProductID(
    const std::string& productId, std::function<void(const std::string&)> callback, const ks::Object* owner) {
    if (!initialized_) {
        Log::Info("BuyProductID FAIL. Not initialized or Callback is null.");
        return BuyResult::NotInitialized;
    }
    const ks::StoreProduct* product = store_.FindProduct(productId);
    if (!product || !product->available) {
        Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return BuyResult::Unavailable;
    }
    if (!waitingFor_.empty()) {
        Log::Info("BuyProductID: refused, a purchase is still on its way: " + waitingFor_);
        return BuyResult::Busy;
    }
    buyProductCallback_ = std::move(callback);
    // An empty weak_ptr reads as expired, just like one whose owner has died. The flag keeps the
    // two apart; without it, a callback given with no owner would be skipped.
    callbackHasOwner_ = owner != nullptr;
    callbackOwner_ = owner ? std::weak_ptr<ks::LifeToken>(owner->Life()) : std::weak_ptr<ks::LifeToken>();
    // Set before Purchase, so a result that arrives during that call already matches the awaited
    // product.
    waitingFor_ = productId;
    store_.Purchase(productId);
    Log::Info(StringHelper::Format("Purchasing product asychronously: '{0}'", productId));
    return BuyResult::Started;
}

std::string InAppPurchaseController::GetPrice(const std::string& productId) const {
    const ks::StoreProduct* p = GetProduct(productId);
    return p ? p->priceText : std::string();
}

const ks::StoreProduct* InAppPurchaseController::GetProduct(const std::string& productId) const {
    return initialized_ ? store_.FindProduct(productId) : nullptr;
}

std::vector<std::string> InAppPurchaseController::GrantedTransactions() const {
    const std::string text = profile_.GetString(keyIapGrantedTransactions);
    if (text.empty()) return {};
    // Broken JSON and JSON of another shape, such as a number instead of an array of strings, both
    // throw here and end in the catch.
    try {
        return nlohmann::json::parse(text).get<std::vector<std::string>>();
    } catch (const std::exception&) {
        Log::Warning(std::string(keyIapGrantedTransactions) + " cannot be read; taken as empty");
        return {};
    }
}

void InAppPurchaseController::SaveGranted(std::vector<std::string> ids) {
    // New ids are appended at the end, so cutting from the front drops the oldest: of 52 ids the
    // first 2 go and 50 stay.
    if (ids.size() > kKeptTransactions) ids.erase(ids.begin(), ids.end() - kKeptTransactions);
    profile_.SetString(keyIapGrantedTransactions, nlohmann::json(ids).dump());
}

// The goods and the transaction id go into one transaction, so a failed save leaves neither behind
// and a later delivery can grant the whole purchase.
bool InAppPurchaseController::Grant(const ks::StorePurchase& purchase, const PurchaseGrant& grant) {
    return profile_.Transaction([&] {
        for (const RewardData& r : grant.rewards) {
            // The flag is not a counter to add to; setsStarterPack decides about it below.
            if (r.IndexReward == USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) continue;
            profile_.UpdateBaseItem(r.IndexReward, r.amount);
        }
        // Raised only from 0, so another starter offer transaction leaves the flag at 1 instead of
        // making it 2.
        if (grant.setsStarterPack && profile_.GetBaseItem(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) == 0)
            profile_.UpdateBaseItem(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK, 1);
        std::vector<std::string> ids = GrantedTransactions();
        ids.push_back(purchase.transactionId);
        SaveGranted(std::move(ids));
    });
}

// Complete is returned for a saved grant and for a repeat; an unknown product or a failed save
// returns Pending.
ks::PurchaseProcessing InAppPurchaseController::ProcessPurchase(const ks::StorePurchase& purchase) {
    const int index = ProductDefine::IndexOf(purchase.productId);
    const PurchaseGrant* grant = index < 0 ? nullptr : grants_.Find(index);
    if (!grant) {
        // Left with the store: a later build that knows the product can still grant it.
        Log::Error("ProcessPurchase: unknown product '" + purchase.productId + "'; not confirmed");
        return ks::PurchaseProcessing::Pending;
    }
    // The screen waiting is told only about its own product; anything else is unclaimed.
    const bool claimed = !waitingFor_.empty() && purchase.productId == waitingFor_;
    // Cleared before the repeat check, so a repeated delivery also ends the wait and BuyProductID
    // stops answering Busy.
    if (claimed) waitingFor_.clear();
    const std::vector<std::string> granted = GrantedTransactions();
    // An id is stored plain when granted and with a leading "!" once refunded. Both forms count as
    // seen, so a refunded transaction that is delivered again gives nothing.
    const bool seen =
        std::find(granted.begin(), granted.end(), purchase.transactionId) != granted.end() ||
        std::find(granted.begin(), granted.end(), "!" + purchase.transactionId) != granted.end();
    if (seen) {
        Log::Info("ProcessPurchase: transaction " + purchase.transactionId + " already granted");
        return ks::PurchaseProcessing::Complete;
    }
    if (!Grant(purchase, *grant)) {
        Log::Error("ProcessPurchase: the grant of " + purchase.transactionId +
                   " was not saved; delivered again later");
        return ks::PurchaseProcessing::Pending;
    }
    Log::Info("ProcessPurchase: granted " + purchase.productId + " (" + purchase.transactionId + ")");
    std::function<void(const std::string&)> callback;
    // The member is emptied before the call, so the callback may start another purchase and the
    // callback stored for that one is kept.
    if (claimed) callback = std::exchange(buyProductCallback_, nullptr);
    // The owner counts as gone when its token is destroyed, or still exists but is no longer
    // marked alive. The unclaimed handler then gets the product instead.
    const bool ownerGone = callbackHasOwner_ && (callbackOwner_.expired() || !callbackOwner_.lock()->alive);
    if (callback && !ownerGone)
        callback(purchase.productId);
    else if (unclaimed_)
        unclaimed_(purchase.productId);
    return ks::PurchaseProcessing::Complete;
}

void InAppPurchaseController::OnPurchaseFailed(const ks::StoreProduct& product, const std::string& reason) {
    Log::Info(StringHelper::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                   product.storeId, reason));
    // A failure of another product leaves the current wait and its callback alone.
    if (product.id == waitingFor_) {
        waitingFor_.clear();
        buyProductCallback_ = nullptr;
    }
}

void InAppPurchaseController::OnRefunded(const ks::StorePurchase& purchase) {
    std::vector<std::string> ids = GrantedTransactions();
    // Only the plain id matches. After a refund the entry starts with "!", so a second notice for
    // the same transaction stops here.
    auto it = std::find(ids.begin(), ids.end(), purchase.transactionId);
    if (it == ids.end()) {
        Log::Info("Refund of " + purchase.transactionId + ": nothing granted to take back");
        return;
    }
    const int index = ProductDefine::IndexOf(purchase.productId);
    const PurchaseGrant* grant = index < 0 ? nullptr : grants_.Find(index);
    // When the product has no grant, no goods are taken, but the transaction is still marked as
    // refunded.
    const bool saved = profile_.Transaction([&] {
        if (grant) {
            for (const RewardData& r : grant->rewards) {
                if (r.IndexReward == USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) continue;
                // Only what is still there: never below 0.
                const int take = std::min(r.amount, std::max(0, profile_.GetBaseItem(r.IndexReward)));
                // With 100 granted and 30 left, take is 30 and the counter ends at 0. A counter at
                // 0 or below gives a take of 0 and is not touched.
                if (take > 0) profile_.UpdateBaseItem(r.IndexReward, -take);
            }
        }
        *it = "!" + purchase.transactionId;  // refunded: never taken back (or granted) again
        SaveGranted(ids);
    });
    Log::Info("Refund of " + purchase.transactionId + (saved ? ": taken back" : ": not saved"));
}
