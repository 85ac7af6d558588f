/*
 * Simulates a store whose purchases outlive the run. Start reads the product list and the saved
 * file; Purchase then either queues a failure, opens the dialog or pays. Paying saves an entry in
 * pending_, which Update hands to the listener when it falls due and ConfirmPending removes.
 * Listener calls come from Update, in the order initialized, failures, purchases, refunds, so
 * Start has to come first and Update has to keep running.
 */
#include "platform/services/LocalStoreService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace ks {
namespace {

// Moves a file that cannot be read out of the way as "<path>.broken-N" (the first free N).
void SetAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        // Names already taken are skipped, so an earlier broken file is not overwritten: with
        // ".broken-1" present, this one becomes ".broken-2".
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        Log::Warning("store: " + path + " cannot be read; set aside as " + aside);
        return;
    }
}

}  // namespace

bool ParseLocalStoreMode(const std::string& word, LocalStoreMode& out) {
    static const std::pair<const char*, LocalStoreMode> kModes[] = {
        {"ask", LocalStoreMode::Ask},         {"approve", LocalStoreMode::Approve},
        {"decline", LocalStoreMode::Decline}, {"slow", LocalStoreMode::Slow},
        {"refund", LocalStoreMode::Refund},   {"fail", LocalStoreMode::Fail}};
    for (const auto& [name, mode] : kModes)
        if (word == name) {
            out = mode;
            return true;
        }
    return false;
}

LocalStoreService::LocalStoreService(LocalStoreMode mode, LocalStoreDef def)
    : mode_(mode), def_(std::move(def)) {}

void LocalStoreService::Start(const std::vector<StoreProductDef>& products, StoreListener* listener) {
    listener_ = listener;
    products_.clear();
    for (const StoreProductDef& p : products) {
        auto price = def_.prices.find(p.id);
        StoreProduct& sp = products_[p.id];
        sp.id = p.id;
        sp.storeId = p.id;
        sp.consumable = p.consumable;
        // A product without a price stays in the list, so FindProduct still returns it, but
        // Purchase refuses it.
        sp.available = price != def_.prices.end();
        if (sp.available) sp.priceText = price->second;
    }
    Load();
    started_ = true;
    // The listener hears of the start from the next Update, not from inside this call.
    initPending_ = true;
}

void LocalStoreService::Load() {
    pending_.clear();
    owned_.clear();
    if (def_.path.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(def_.path, ec)) return;
    std::ifstream in(def_.path);
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        long long next = j.at("next").get<long long>();
        // Everything is read into locals first. If a later field is missing or has the wrong type,
        // the exception leaves pending_ and owned_ empty rather than half filled.
        std::vector<Entry> pending;
        // Restored entries get due time 0 and count as undelivered, so the first Update hands them
        // over again, whatever delay they had in the run that paid for them.
        for (const auto& p : j.at("pending"))
            pending.push_back(
                {{p.at("product").get<std::string>(), p.at("transaction").get<std::string>()}, 0, false});
        std::set<std::string> owned;
        for (const auto& o : j.at("owned")) owned.insert(o.get<std::string>());
        nextTransaction_ = std::max(1LL, next);
        pending_ = std::move(pending);
        owned_ = std::move(owned);
    } catch (const std::exception&) {
        // Closed before the rename, because Windows does not normally let an open file be renamed.
        in.close();
        SetAside(def_.path);
    }
}

void LocalStoreService::Save() const {
    if (def_.path.empty()) return;
    nlohmann::json j = {{"next", nextTransaction_}, {"pending", nlohmann::json::array()}, {"owned", owned_}};
    for (const Entry& e : pending_)
        j["pending"].push_back(
            {{"product", e.purchase.productId}, {"transaction", e.purchase.transactionId}});
    // Written beside and renamed over, so a crash mid-write leaves the old file whole.
    const std::string tmp = def_.path + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename. On a write
        // error seen here the function returns early and the old file stays in place.
        std::ofstream out(tmp, std::ios::trunc);
        out << j.dump();
        if (!out) {
            Log::Error("store: cannot write " + tmp);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, def_.path, ec);
    if (ec) Log::Error("store: cannot replace " + def_.path + ": " + ec.message());
}

const StoreProduct* LocalStoreService::FindProduct(const std::string& id) const {
    // The pointer refers into products_ and stays good until the next Start, which clears the map.
    if (!started_) return nullptr;
    auto it = products_.find(id);
    return it == products_.end() ? nullptr : &it->second;
}

void LocalStoreService::Purchase(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    if (!product || !product->available) return Fail(id, "ProductUnavailable");
    // Only a paid purchase not yet handed over blocks a new one. Even in Approve, a second call
    // before the next Update fails as pending, while an entry the game has received but not
    // confirmed does not block.
    const bool waiting =
        std::any_of(pending_.begin(), pending_.end(), [](const Entry& e) { return !e.delivered; });
    if (!dialog_.empty() || waiting) return Fail(id, "ExistingPurchasePending");
    // Ownership begins at payment, not at confirmation, so a non-consumable still waiting to be
    // confirmed is refused here too.
    if (!product->consumable && owned_.count(id)) return Fail(id, "DuplicateTransaction");
    switch (mode_) {
        case LocalStoreMode::Ask:
            dialog_ = id;
            if (presenter_.ask) presenter_.ask(*product);
            return;
        case LocalStoreMode::Decline:
            return Fail(id, "UserCancelled");
        case LocalStoreMode::Fail:
            return Fail(id, "PaymentDeclined");
        case LocalStoreMode::Slow:
            return Pay(*product, def_.slowSeconds);
        case LocalStoreMode::Approve:
        case LocalStoreMode::Refund:
            return Pay(*product, 0);
    }
}

bool LocalStoreService::AnswerDialog(bool buy) {
    if (dialog_.empty()) return false;
    const std::string id = std::move(dialog_);
    // Cleared before the presenter and the payment run, so the dialog already counts as closed for
    // whatever they call.
    dialog_.clear();
    if (presenter_.hidden) presenter_.hidden();
    const StoreProduct* product = FindProduct(id);
    if (!buy || !product)
        Fail(id, "UserCancelled");
    else
        Pay(*product, 0);
    return true;
}

const StoreProduct* LocalStoreService::DialogProduct() const {
    return dialog_.empty() ? nullptr : FindProduct(dialog_);
}

void LocalStoreService::Pay(const StoreProduct& product, double delay) {
    // The counter is saved with the entry, so ids go on across runs: after "local-1" the next is
    // "local-2", even following a restart.
    Entry e{{product.id, "local-" + std::to_string(nextTransaction_++)}, now_ + delay, false};
    if (!product.consumable) owned_.insert(product.id);
    pending_.push_back(std::move(e));
    // On disk before the game hears of it: a quit from here on delivers it at the next start.
    Save();
}

void LocalStoreService::Fail(const std::string& id, const std::string& reason) {
    // Only queued; the listener is told from Update, so a caller of Purchase is not called back
    // before it returns.
    failures_.emplace_back(id, reason);
}

void LocalStoreService::Deliver(Entry& e) {
    e.delivered = true;
    // A copy, because the listener may confirm this purchase or start another, and either can
    // leave `e` dangling.
    const StorePurchase purchase = e.purchase;
    const PurchaseProcessing answer = listener_->ProcessPurchase(purchase);
    // Any other answer leaves the entry in pending_ until the game calls ConfirmPending, or until
    // the next start delivers it again.
    if (answer == PurchaseProcessing::Complete) ConfirmPending(purchase.transactionId);
}

void LocalStoreService::ConfirmPending(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Entry& e) { return e.purchase.transactionId == transactionId; });
    // An unknown id is ignored, so a listener that confirms inside ProcessPurchase and then also
    // answers Complete does no harm.
    if (it == pending_.end()) return;
    const StorePurchase purchase = it->purchase;
    pending_.erase(it);
    Save();
    // The refund delay runs from the confirmation, not the payment: confirmed at 10 s with the
    // default 3 s, it is due at 13 s.
    if (mode_ == LocalStoreMode::Refund) refunds_.push_back({now_ + def_.refundSeconds, purchase});
}

void LocalStoreService::Update(double realSeconds) {
    if (realSeconds > 0) now_ += realSeconds;
    if (!started_ || !listener_) return;
    if (initPending_) {
        initPending_ = false;
        listener_->OnInitialized();
    }
    // Taken out first, so a purchase that fails inside OnPurchaseFailed is reported in the next
    // Update and does not disturb this loop.
    auto failures = std::move(failures_);
    failures_.clear();
    for (const auto& [id, reason] : failures) {
        // An id that is not in the product list is still reported, with a product that carries
        // little more than that id.
        StoreProduct unknown;
        unknown.id = unknown.storeId = id;
        const StoreProduct* p = FindProduct(id);
        listener_->OnPurchaseFailed(p ? *p : unknown, reason);
    }
    // By transaction id: a listener may confirm or start purchases while we walk.
    std::vector<std::string> due;
    for (const Entry& e : pending_)
        if (!e.delivered && e.due <= now_) due.push_back(e.purchase.transactionId);
    for (const std::string& t : due) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const Entry& e) { return e.purchase.transactionId == t; });
        // Looked up afresh, since an earlier delivery in this loop may have removed the entry or
        // moved it within the vector.
        if (it != pending_.end() && !it->delivered) Deliver(*it);
    }
    // Due refunds are copied out before any listener call, because a confirmation made from
    // OnRefunded can add to refunds_.
    std::vector<Refund> refunds;
    for (auto it = refunds_.begin(); it != refunds_.end();)
        if (it->due <= now_) {
            refunds.push_back(*it);
            it = refunds_.erase(it);
        } else {
            ++it;
        }
    for (const Refund& r : refunds) {
        // Ownership is dropped and saved before the listener hears of it, so IsOwned is already
        // false inside OnRefunded and the product can be bought again. For a consumable there is
        // nothing to erase.
        owned_.erase(r.purchase.productId);
        Save();
        listener_->OnRefunded(r.purchase);
    }
}

}  // namespace ks
