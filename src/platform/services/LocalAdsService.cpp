/*
 * Simulates full-screen ads on a clock that moves only in Update. Create and Load prepare an ad,
 * Show puts it on the screen, and it leaves through CloseShowing, a timed close in Update, or
 * Destroy. Answers for the listener go into one queue that Update drains, so Load and Show do not
 * call the listener themselves. The presenter and the pause hook, by contrast, are called on the
 * spot.
 */
#include "platform/services/LocalAdsService.h"

#include <algorithm>

namespace ks {

// An unknown word leaves `out` untouched, so a default set by the caller survives.
bool ParseLocalAdsMode(const std::string& word, LocalAdsMode& out) {
    static const std::pair<const char*, LocalAdsMode> kModes[] = {
        {"ask", LocalAdsMode::Ask},   {"watch", LocalAdsMode::Watch}, {"skip", LocalAdsMode::Skip},
        {"fail", LocalAdsMode::Fail}, {"slow", LocalAdsMode::Slow},   {"none", LocalAdsMode::None}};
    for (const auto& [name, mode] : kModes)
        if (word == name) {
            out = mode;
            return true;
        }
    return false;
}

LocalAdsService::LocalAdsService(LocalAdsMode mode, LocalAdsDef def) : mode_(mode), def_(def) {}

void LocalAdsService::Start(std::function<void()> ready) {
    // Delivered from the next Update, like every other answer.
    ready_ = std::move(ready);
}

int LocalAdsService::Create(AdKind kind, const std::string& unitId) {
    // Ids count up from 1, which leaves 0 free to mean that no ad is showing.
    const int id = nextAd_++;
    ads_[id] = Ad{kind, unitId};
    return id;
}

void LocalAdsService::Load(int ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end() || it->second.loaded || it->second.loading) return;
    if (mode_ == LocalAdsMode::None) return;  // no fill: the request never answers
    it->second.loading = true;
    // Without a delay the load is due now, so the next Update marks it loaded and reports it in
    // the same pass. In Slow, a load asked for at 10 s with the default 3 s is due at 13 s.
    it->second.loadDue = now_ + (mode_ == LocalAdsMode::Slow ? def_.slowLoadSeconds : 0);
}

bool LocalAdsService::IsLoaded(int ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded;
}

void LocalAdsService::Show(int ad) {
    auto it = ads_.find(ad);
    if (it == ads_.end() || !it->second.loaded) {
        Queue(AdEvent::Kind::FailedToShow, ad, 0, "ad not loaded");
        return;
    }
    if (showing_ != 0) {
        Queue(AdEvent::Kind::FailedToShow, ad, 0, "another ad is showing");
        return;
    }
    if (mode_ == LocalAdsMode::Fail) {
        it->second.loaded = false;
        Queue(AdEvent::Kind::FailedToShow, ad, 0, "test mode: show failed");
        return;
    }
    // Showing uses up the load: the ad keeps its id but needs another Load before it can be shown
    // again.
    it->second.loaded = false;
    showing_ = ad;
    showingKind_ = it->second.kind;
    shownFor_ = 0;
    Queue(AdEvent::Kind::Opened, ad);
    if (pauseHook_) pauseHook_(true);
    if (presenter_.shown) presenter_.shown(showingKind_);
}

void LocalAdsService::Destroy(int ad) {
    ads_.erase(ad);
    // Answers still queued for the ad go with it, including an Earned that Slow has delayed.
    std::erase_if(pending_, [ad](const Pending& p) { return p.event.ad == ad; });
    if (showing_ == ad) {
        showing_ = 0;
        if (presenter_.hidden) presenter_.hidden();
        if (pauseHook_) pauseHook_(false);
    }
}

bool LocalAdsService::CanClose() const {
    if (showing_ == 0) return false;
    return showingKind_ == AdKind::Rewarded || shownFor_ >= def_.interCloseSeconds;
}

double LocalAdsService::CountdownLeft() const {
    if (showing_ == 0 || showingKind_ != AdKind::Rewarded) return 0;
    return std::max(0.0, def_.videoSeconds - shownFor_);
}

AdKind LocalAdsService::ShowingKind() const {
    return showingKind_;
}

bool LocalAdsService::CloseShowing() {
    if (!CanClose()) return false;
    // With the default lengths, a video closed at 4.9 s earns nothing and one closed at 5 s earns;
    // an interstitial does not earn at any time.
    Finish(showingKind_ == AdKind::Rewarded && shownFor_ >= def_.videoSeconds);
    return true;
}

// Needs a showing ad. showing_ is cleared before the hooks run, so IsShowing is already false
// inside them.
void LocalAdsService::Finish(bool earned) {
    const int ad = showing_;
    showing_ = 0;
    if (earned) {
        // A slow provider reports the reward after the close, as some do.
        if (mode_ == LocalAdsMode::Slow) {
            Queue(AdEvent::Kind::Closed, ad);
            Queue(AdEvent::Kind::Earned, ad, def_.slowEarnedSeconds);
        } else {
            Queue(AdEvent::Kind::Earned, ad);
            Queue(AdEvent::Kind::Closed, ad);
        }
    } else {
        Queue(AdEvent::Kind::Closed, ad);
    }
    if (presenter_.hidden) presenter_.hidden();
    if (pauseHook_) pauseHook_(false);
}

int LocalAdsService::LoadedCount(AdKind kind) const {
    int n = 0;
    for (const auto& [id, ad] : ads_)
        if (ad.kind == kind && ad.loaded) ++n;
    return n;
}

void LocalAdsService::Queue(AdEvent::Kind kind, int ad, double delay, std::string message) {
    pending_.push_back({now_ + delay, AdEvent{kind, ad, std::move(message)}});
}

void LocalAdsService::Update(double realSeconds) {
    if (realSeconds > 0) now_ += realSeconds;
    if (ready_) {
        // Moved out and cleared before the call, so it runs once, and a Start made from inside it
        // is kept for the next Update.
        auto ready = std::move(ready_);
        ready_ = nullptr;
        ready();
    }
    // Runs after `ready`, so an ad loaded there without a delay is reported in this same Update.
    for (auto& [id, ad] : ads_)
        if (ad.loading && ad.loadDue <= now_) {
            ad.loading = false;
            ad.loaded = true;
            Queue(AdEvent::Kind::Loaded, id);
        }
    if (showing_ != 0) {
        shownFor_ += std::max(0.0, realSeconds);
        const bool video = showingKind_ == AdKind::Rewarded;
        // Ask has no case here and waits for CloseShowing. A close made here queues its events in
        // time for the delivery below.
        switch (mode_) {
            case LocalAdsMode::Watch:
            case LocalAdsMode::Slow:
                if (shownFor_ >= (video ? def_.videoSeconds : def_.interCloseSeconds)) CloseShowing();
                break;
            case LocalAdsMode::Skip:
                if (shownFor_ >= def_.skipSeconds) Finish(false);
                break;
            default:
                break;
        }
    }
    // Deliver in order; a listener may queue more (a new load), which waits for a later pass.
    std::vector<Pending> due;
    // Moves the due events to the back. It must be stable, because Earned and Closed often fall
    // due at the same moment and have to arrive in the order they were queued.
    std::stable_partition(pending_.begin(), pending_.end(),
                          [this](const Pending& p) { return p.due > now_; });
    auto firstDue =
        std::find_if(pending_.begin(), pending_.end(), [this](const Pending& p) { return p.due <= now_; });
    due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(pending_.end()));
    // The due events leave pending_ before the listener runs, since a listener that queues more
    // would change the vector while it is walked.
    pending_.erase(firstDue, pending_.end());
    for (const Pending& p : due)
        if (listener_) listener_(p.event);
}

}  // namespace ks
