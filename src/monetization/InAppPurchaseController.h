#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monetization/ProductDefine.h"
#include "monetization/PurchaseGrants.h"
#include "monetization/PurchaseProfile.h"
#include "platform/core/Object.h"
#include "platform/services/StoreService.h"

// Starts store purchases and grants what the store delivers. The goods come from the delivered
// product id through the one grant table, inside a profile transaction that also records the
// transaction id; the store is told the purchase is complete only after that landed. A transaction
// already recorded is completed again without a second grant; a refund takes its grant back once.
// The screen's callback only shows a message.
class InAppPurchaseController final : public ks::StoreListener {
public:
    // The stored list of granted transaction ids (newest last, at most kKeptTransactions).
    static constexpr const char* keyIapGrantedTransactions = "keyIapGrantedTransactions";
    static constexpr size_t kKeptTransactions = 50;

    enum class BuyResult { Started, NotInitialized, Unavailable, Busy };

    // `store` and `profile` must outlive the controller.
    InAppPurchaseController(ks::StoreService& store, PurchaseProfile& profile, PurchaseGrants grants);

    void InitializePurchasing(const std::vector<ProductIAP>& listProduct,
                              std::function<void()> initCallback = {});
    // Starts buying; `callback(productId)` runs once when this purchase is granted, unless `owner`
    // (when given) is gone by then. Refused while another purchase waits.
    BuyResult BuyProductID(const std::string& productId, std::function<void(const std::string&)> callback,
                           const ks::Object* owner = nullptr);
    // The store's price text, or empty when not initialised or unknown.
    std::string GetPrice(const std::string& productId) const;
    const ks::StoreProduct* GetProduct(const std::string& productId) const;
    bool IsInitialized() const { return initialized_; }
    // A purchase started and not yet delivered or failed.
    bool IsPurchasePending() const { return !waitingFor_.empty(); }
    // Who shows the thank-you message for a purchase granted with no screen waiting for it.
    void SetUnclaimedHandler(std::function<void(const std::string& productId)> handler) {
        unclaimed_ = std::move(handler);
    }

    // Store callbacks.
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    ks::PurchaseProcessing ProcessPurchase(const ks::StorePurchase& purchase) override;
    void OnPurchaseFailed(const ks::StoreProduct& product, const std::string& reason) override;
    void OnRefunded(const ks::StorePurchase& purchase) override;

    // The granted transaction ids as stored (a damaged value reads as empty).
    std::vector<std::string> GrantedTransactions() const;

private:
    bool Grant(const ks::StorePurchase& purchase, const PurchaseGrant& grant);
    void SaveGranted(std::vector<std::string> ids);

    ks::StoreService& store_;
    PurchaseProfile& profile_;
    PurchaseGrants grants_;
    bool initialized_ = false;
    bool started_ = false;
    std::function<void()> initializedCallback_;
    std::function<void(const std::string&)> buyProductCallback_;
    bool callbackHasOwner_ = false;
    std::weak_ptr<ks::LifeToken> callbackOwner_;
    std::string waitingFor_;
    std::function<void(const std::string&)> unclaimed_;
};
