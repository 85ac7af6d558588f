#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/services/AdsService.h"

// The application's ad id and the unit ids, from the services settings.
struct AdIds {
    std::string AppID, BannerID, InterID, VideoID;
};

// Keeps ads of the ads service ready and shows them: one interstitial loaded, up to MaxReward
// rewarded videos, failed loads retried after 1, 2, 4 … 64 s, interstitials at least MaxTimerInter
// seconds of real time apart. A rewarded video pays its own screen's handler, once, and only when
// the service reported that this video was earned. Time is real time handed in by Tick, so a
// paused game still counts and still pays.
class AdManager {
public:
    // What ShowReward did with a request.
    enum class RewardRequest {
        Showing,  // the video is showing; the handler runs if it is earned
        NoVideo,  // no video is loaded ("There are no video to watch now")
        Busy,     // a video shows or a payout waits: one request at a time
    };

    // The game's ads manager, set by whoever made it (screens reach it here); null when none.
    static AdManager* instance;

    static constexpr double kMaxRetryDelay = 64;
    static constexpr double kPayoutDelay = 0.3;
    static constexpr double kLateEarnedWindow = 5;

    int MaxReward = 3;
    float MaxTimerInter = 60;
    bool InterShowed = false;
    float TimeInter = 0;
    float DelayReloadInter = 1, DelayReloadReward = 1, DelayReloadBanner = 1;
    bool Banner_active = false;
    // Runs once when the next interstitial closes, then is cleared.
    std::function<void()> InterCallBack;

    // The service must outlive the manager.
    AdManager(ks::AdsService& service, AdIds ids);
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Starts the service; once it is ready, requests an interstitial and MaxReward videos.
    void Open();
    // Moves the manager on by `realSeconds` of real time: service events, spacing, retries, payout.
    void Tick(double realSeconds);

    // Shows the interstitial if it is loaded, spacing allows it and no other ad is showing.
    void ShowInter();
    // The first loaded video (0 when none); with none loaded and fewer than MaxReward kept, asks
    // for one more.
    int CheckAvailableReward();
    // Shows a video for `handler`, which runs once if that video is earned and `owner` (when given)
    // is still alive.
    RewardRequest ShowReward(std::function<void()> handler, const ks::Object* owner = nullptr);
    // Requests a banner (the game itself shows none).
    void RequestBanner();

    // A video shows or its payout waits.
    bool IsRewardPending() const { return request_.active; }
    // Loaded videos kept (the dump).
    int VideosLoaded() const;
    bool IsInterLoaded() const;

private:
    struct Request {
        bool active = false;
        int ad = 0;
        std::function<void()> handler;
        bool hasOwner = false;
        std::weak_ptr<ks::LifeToken> owner;
        bool earned = false;
        bool closed = false;
        double closedAt = 0;
    };
    struct Scheduled {
        double due = 0;
        std::function<void()> fn;
    };
    void OnEvent(const ks::AdEvent& e);
    void OnInterEvent(const ks::AdEvent& e);
    void OnRewardEvent(const ks::AdEvent& e);
    void RequestInter();
    int RequestReward();
    void RemoveReward(int ad);
    void After(double seconds, std::function<void()> fn);
    void RunPayout();
    static float Doubled(float delay);

    ks::AdsService& service_;
    AdIds ids_;
    int interstitial_ = 0;
    int banner_ = 0;
    std::vector<int> RewardAds_;
    Request request_;
    std::vector<Scheduled> scheduled_;
    double now_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
