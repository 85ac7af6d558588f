#pragma once
#include <string>
#include <vector>

namespace ks {

// A product the game sells: its id and whether it can be bought again.
struct StoreProductDef {
    std::string id;
    bool consumable = true;
};

// A product as the store lists it.
struct StoreProduct {
    std::string id;
    std::string storeId;  // the store's own id of the product
    bool available = false;
    bool consumable = true;
    std::string priceText;  // localised, ready to show
};

// A purchase the store delivers: the product and the store's transaction id (unique per purchase).
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

// The game's answer to a delivered purchase: Complete once the goods are granted (the store forgets
// it), Pending to have it delivered again later.
enum class PurchaseProcessing { Complete, Pending };

// What the store tells the game, always from Update on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
    // A purchase that was completed has been refunded.
    virtual void OnRefunded(const StorePurchase& purchase) = 0;
};

// The real-money store.
class StoreService {
public:
    virtual ~StoreService() = default;

    // Registers the products and starts the store; the listener (kept, not owned) hears the outcome.
    virtual void Start(const std::vector<StoreProductDef>& products, StoreListener* listener) = 0;
    // The product with this id, or null when the store does not know it (or has not started).
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    // Starts buying a product; the outcome comes as ProcessPurchase or OnPurchaseFailed.
    virtual void Purchase(const std::string& id) = 0;
    // Completes a purchase the game answered Pending to.
    virtual void ConfirmPending(const std::string& transactionId) = 0;
    // Moves the store on by `realSeconds` of real time and delivers what is due.
    virtual void Update(double realSeconds) = 0;
};

}  // namespace ks
