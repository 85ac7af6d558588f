/*
 * Drives the ads from two inputs: service events, which arrive through one listener and are routed
 * by ad id, and Tick, which advances the clock behind spacing, retries and payout. Open makes the
 * first requests, and later events replace ads that were used or failed. A rewarded video goes
 * through request_: ShowReward fills it, events mark it earned and closed, and RunPayout settles
 * and clears it.
 */
#include "monetization/AdManager.h"

#include <algorithm>

#include "platform/core/Log.h"

using ks::AdEvent;
using ks::Log;

AdManager* AdManager::instance = nullptr;

AdManager::AdManager(ks::AdsService& service, AdIds ids) : service_(service), ids_(std::move(ids)) {
    service_.SetListener([this](const AdEvent& e) { OnEvent(e); });
}

AdManager::~AdManager() {
    *alive_ = false;
    if (instance == this) instance = nullptr;
    // Detached before the ads are destroyed, so that no event reaches this object while it is
    // being torn down.
    service_.SetListener({});
    if (interstitial_) service_.Destroy(interstitial_);
    for (int ad : RewardAds_) service_.Destroy(ad);
    if (request_.active && request_.ad) service_.Destroy(request_.ad);
    if (banner_) service_.Destroy(banner_);
}

void AdManager::Open() {
    // Should the service call back after the manager is gone, the weak pointer tells the callback
    // so before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    service_.Start([this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        RequestInter();
        for (int i = 0; i < MaxReward; ++i) RewardAds_.push_back(RequestReward());
    });
}

float AdManager::Doubled(float delay) {
    return static_cast<float>(std::min<double>(delay * 2.0, kMaxRetryDelay));
}

// The functions live in scheduled_ and run only from Tick, so they go away with the manager and
// may capture this.
void AdManager::After(double seconds, std::function<void()> fn) {
    scheduled_.push_back({now_ + seconds, std::move(fn)});
}

void AdManager::Tick(double realSeconds) {
    if (realSeconds > 0) now_ += realSeconds;
    service_.Update(realSeconds > 0 ? realSeconds : 0);
    // InterShowed means that the spacing is still running, not that an ad is on screen: it is set
    // when an interstitial opens and cleared after MaxTimerInter seconds.
    if (InterShowed) {
        TimeInter += static_cast<float>(std::max(0.0, realSeconds));
        if (TimeInter >= MaxTimerInter) {
            InterShowed = false;
            TimeInter = 0;
        }
    }
    // Due entries are moved out before any of them runs, because a retry may lead to After and
    // grow scheduled_. What is added then waits for a later Tick.
    std::vector<Scheduled> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();)
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    for (Scheduled& s : due) s.fn();
    RunPayout();
}

// The payout of a closed video: 0.3 s after close when it was earned; an earned that comes later
// still pays until 5 s after close, then the request is dropped.
void AdManager::RunPayout() {
    if (!request_.active || !request_.closed) return;
    const double since = now_ - request_.closedAt;
    // For a video closed at 10.0 s: already earned, it pays on the first check from 10.3; earned
    // at 12.0, it pays at once; still not earned at 15.0, it is dropped below.
    if (request_.earned && since >= kPayoutDelay) {
        // The request is taken out and cleared before the handler runs, so a handler that calls
        // ShowReward again is not refused because of its own request.
        Request r = std::move(request_);
        request_ = {};
        service_.Destroy(r.ad);
        const bool ownerGone = r.hasOwner && (r.owner.expired() || !r.owner.lock()->alive);
        if (r.handler && !ownerGone) r.handler();
        return;
    }
    if (!request_.earned && since >= kLateEarnedWindow) {
        service_.Destroy(request_.ad);
        request_ = {};
    }
}

void AdManager::ShowInter() {
    if (InterShowed || service_.IsShowing() || !interstitial_ || !service_.IsLoaded(interstitial_)) return;
    service_.Show(interstitial_);
}

// Also called as the refill after a video is used or fails. If two of three videos are left and
// one is loaded, nothing is requested; the stock grows only while none is loaded. A video
// requested here is not returned, so the caller still gets 0.
int AdManager::CheckAvailableReward() {
    for (int ad : RewardAds_)
        if (service_.IsLoaded(ad)) return ad;
    if (static_cast<int>(RewardAds_.size()) < MaxReward) RewardAds_.push_back(RequestReward());
    return 0;
}

AdManager::RewardRequest AdManager::ShowReward(std::function<void()> handler, const ks::Object* owner) {
    if (request_.active || service_.IsShowing()) {
        Log::Warning("ShowReward refused: a video is showing or its reward is on its way");
        return RewardRequest::Busy;
    }
    const int ad = CheckAvailableReward();
    if (!ad) {
        Log::Error("Not avaiable reward!");
        return RewardRequest::NoVideo;
    }
    // The request is filled in before Show, so an event for this video matches it even if it is
    // raised during that call.
    request_ = {};
    request_.active = true;
    request_.ad = ad;
    request_.handler = std::move(handler);
    request_.hasOwner = owner != nullptr;
    if (owner) request_.owner = owner->Life();
    service_.Show(ad);
    return RewardRequest::Showing;
}

int AdManager::VideosLoaded() const {
    int n = 0;
    for (int ad : RewardAds_)
        if (service_.IsLoaded(ad)) ++n;
    return n;
}

bool AdManager::IsInterLoaded() const {
    return interstitial_ && service_.IsLoaded(interstitial_);
}

void AdManager::RequestInter() {
    if (interstitial_) service_.Destroy(interstitial_);
    interstitial_ = service_.Create(ks::AdKind::Interstitial, ids_.InterID);
    service_.Load(interstitial_);
}

int AdManager::RequestReward() {
    const int ad = service_.Create(ks::AdKind::Rewarded, ids_.VideoID);
    service_.Load(ad);
    Log::Info("Reward requested");
    return ad;
}

void AdManager::RemoveReward(int ad) {
    std::erase(RewardAds_, ad);
}

void AdManager::RequestBanner() {
    Log::Error("Banner request!!");
    if (banner_) service_.Destroy(banner_);
    banner_ = service_.Create(ks::AdKind::Banner, ids_.BannerID);
    service_.Load(banner_);
}

void AdManager::OnEvent(const AdEvent& e) {
    if (e.ad != 0 && e.ad == interstitial_) return OnInterEvent(e);
    if (e.ad != 0 && e.ad == banner_) {
        if (e.kind == AdEvent::Kind::Loaded) {
            Log::Error("Load banner success!");
            Banner_active = true;
        } else if (e.kind == AdEvent::Kind::FailedToLoad) {
            Log::Error("Load banner faild");
            After(DelayReloadBanner, [this] { RequestBanner(); });
            // The delay grows fivefold: retries come after 1, 5 and 25 s, then 64 s, since 125 is
            // over the cap.
            DelayReloadBanner = static_cast<float>(std::min<double>(DelayReloadBanner * 5.0, kMaxRetryDelay));
        }
        return;
    }
    OnRewardEvent(e);
}

void AdManager::OnInterEvent(const AdEvent& e) {
    switch (e.kind) {
        case AdEvent::Kind::Loaded:
            DelayReloadInter = 1;
            Log::Info("Inter HandleAdLoaded event received");
            return;
        case AdEvent::Kind::FailedToLoad:
            Log::Info("inter HandleFailedToReceiveAd event received with message: " + e.message);
            // The retry takes the current delay before it is doubled, so the first failure waits 1
            // s and the second 2 s; a successful load sets it back to 1.
            After(DelayReloadInter, [this] { RequestInter(); });
            DelayReloadInter = Doubled(DelayReloadInter);
            return;
        case AdEvent::Kind::Opened:
            TimeInter = 0;
            InterShowed = true;
            Log::Info("Inter HandleAdOpened event received");
            return;
        case AdEvent::Kind::Closed:
            Log::Info("HandleAdClosed event received");
            RequestInter();
            if (InterCallBack) {
                // Moved out and cleared before the call, so a callback that sets InterCallBack for
                // the next interstitial does not have it wiped.
                auto callback = std::move(InterCallBack);
                InterCallBack = nullptr;
                callback();
            }
            return;
        case AdEvent::Kind::LeftApplication:
            Log::Info("HandleAdLeavingApplication event received");
            RequestInter();
            return;
        case AdEvent::Kind::FailedToShow:
            // A used or broken interstitial cannot show again: load a fresh one.
            RequestInter();
            return;
        case AdEvent::Kind::Earned:
            return;
    }
}

void AdManager::OnRewardEvent(const AdEvent& e) {
    const bool current = request_.active && e.ad == request_.ad;
    switch (e.kind) {
        case AdEvent::Kind::Loaded:
            Log::Info("HandleRewardedAdLoaded event received");
            DelayReloadReward = 1;
            return;
        case AdEvent::Kind::FailedToLoad:
            Log::Info("HandleRewardedAdFailedToLoad event received with message: " + e.message);
            RemoveReward(e.ad);
            service_.Destroy(e.ad);
            After(DelayReloadReward, [this] { CheckAvailableReward(); });
            DelayReloadReward = Doubled(DelayReloadReward);
            return;
        case AdEvent::Kind::Earned:
            Log::Info("HandleRewardedAdRewarded event received for ");
            // Only the video the request showed can earn its reward.
            if (current) request_.earned = true;
            RemoveReward(e.ad);
            CheckAvailableReward();
            // Pays right away when the video closed at least 0.3 s ago; before the close this does
            // nothing and a later Tick pays.
            RunPayout();
            return;
        case AdEvent::Kind::Closed:
            Log::Info("HandleRewardedAdClosed event received");
            // A repeated Closed must not restart the payout clock.
            if (current && !request_.closed) {
                request_.closed = true;
                request_.closedAt = now_;
            }
            // The request's own video is kept until its payout is decided: a late earned may come.
            if (!current) service_.Destroy(e.ad);
            RemoveReward(e.ad);
            CheckAvailableReward();
            return;
        case AdEvent::Kind::FailedToShow:
            Log::Info("HandleRewardedAdFailedToShow event received with message: " + e.message);
            // The handler is dropped without running, and the request no longer makes ShowReward
            // answer Busy.
            if (current) request_ = {};
            RemoveReward(e.ad);
            service_.Destroy(e.ad);
            CheckAvailableReward();
            return;
        case AdEvent::Kind::Opened:
        case AdEvent::Kind::LeftApplication:
            return;
    }
}
