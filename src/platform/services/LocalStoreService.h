#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/StoreService.h"

namespace ks {

// How the local store stand-in answers a purchase.
enum class LocalStoreMode {
    Ask,      // a confirm dialog: the player buys or cancels
    Approve,  // delivered at once
    Decline,  // cancelled by the player
    Slow,     // delivered 3 s later, or at the next start if the game quits first
    Refund,   // delivered, then refunded 3 s later
    Fail,     // the store fails the purchase
};

// Reads "ask", "approve", ... ; false for any other word.
bool ParseLocalStoreMode(const std::string& word, LocalStoreMode& out);

struct LocalStoreDef {
    // The file of purchases not yet completed and of products owned (kept between runs).
    std::string path;
    // Price texts by product id; a product without one is listed as not available.
    std::map<std::string, std::string> prices;
    double slowSeconds = 3;
    double refundSeconds = 3;
};

// The store stand-in. A purchase is written to its file before it is delivered and leaves it only
// when the game completes it, so a purchase survives a quit between payment and grant and is
// delivered again at the next start. A damaged file is set aside (renamed) and the store starts
// empty. Non-consumables bought are remembered as owned and cannot be bought twice.
class LocalStoreService final : public StoreService {
public:
    struct Presenter {
        // The confirm dialog for a product (Ask); answer with AnswerDialog.
        std::function<void(const StoreProduct& product)> ask;
        std::function<void()> hidden;
    };

    LocalStoreService(LocalStoreMode mode, LocalStoreDef def);

    void Start(const std::vector<StoreProductDef>& products, StoreListener* listener) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    void Purchase(const std::string& id) override;
    void ConfirmPending(const std::string& transactionId) override;
    void Update(double realSeconds) override;

    // The player's answer to the open confirm dialog; false when none is open.
    bool AnswerDialog(bool buy);
    // The product the open dialog asks about, or null.
    const StoreProduct* DialogProduct() const;
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    LocalStoreMode mode() const { return mode_; }
    // Purchases paid for and not yet completed by the game (the dump).
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    bool IsOwned(const std::string& id) const { return owned_.count(id) != 0; }

private:
    struct Entry {
        StorePurchase purchase;
        double due = 0;          // delivery time in this run
        bool delivered = false;  // handed to the game, answered Pending
    };
    struct Refund {
        double due = 0;
        StorePurchase purchase;
    };
    void Load();
    void Save() const;
    void Pay(const StoreProduct& product, double delay);
    void Fail(const std::string& id, const std::string& reason);
    void Deliver(Entry& e);

    LocalStoreMode mode_;
    LocalStoreDef def_;
    StoreListener* listener_ = nullptr;
    bool started_ = false;
    bool initPending_ = false;
    std::map<std::string, StoreProduct> products_;
    std::vector<Entry> pending_;
    std::vector<Refund> refunds_;
    std::set<std::string> owned_;
    std::vector<std::pair<std::string, std::string>> failures_;  // product id, reason
    std::string dialog_;
    Presenter presenter_;
    long long nextTransaction_ = 1;
    double now_ = 0;
};

}  // namespace ks
