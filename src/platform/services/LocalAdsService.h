#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AdsService.h"

namespace ks {

// How the local ads stand-in answers, as a provider's test mode would.
enum class LocalAdsMode {
    Ask,    // the player decides: watch to the end or close early
    Watch,  // every video is watched to the end, every interstitial closed when it can be
    Skip,   // every video is closed early
    Fail,   // ads load but fail to show
    Slow,   // loads take 3 s; earned comes 1 s after closed
    None,   // nothing ever loads
};

// Reads "ask", "watch", ... ; false for any other word.
bool ParseLocalAdsMode(const std::string& word, LocalAdsMode& out);

// Lengths of the stand-in's ads, in real seconds.
struct LocalAdsDef {
    double videoSeconds = 5;       // a rewarded video's countdown
    double interCloseSeconds = 1;  // an interstitial's close button appears after this
    double skipSeconds = 1;        // Skip closes a video this long after it opened
    double slowLoadSeconds = 3;    // Slow: a load takes this long
    double slowEarnedSeconds = 1;  // Slow: earned comes this long after closed
};

// The ads stand-in: ads load at once (or slowly, or never) and a shown ad "covers the screen" until
// it closes. A presenter (the overlay) is told when an ad opens and closes and may close it for the
// player; headless modes close it on their own. While an ad shows, the pause hook is sent true, and
// false when it closes, as a phone pauses the game below a full-screen ad.
class LocalAdsService final : public AdsService {
public:
    struct Presenter {
        std::function<void(AdKind kind)> shown;
        std::function<void()> hidden;
    };

    explicit LocalAdsService(LocalAdsMode mode, LocalAdsDef def = {});

    void Start(std::function<void()> ready) override;
    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    int Create(AdKind kind, const std::string& unitId) override;
    void Load(int ad) override;
    bool IsLoaded(int ad) const override;
    void Show(int ad) override;
    void Destroy(int ad) override;
    bool IsShowing() const override { return showing_ != 0; }
    void Update(double realSeconds) override;

    // The player's close button. An interstitial's button is there only after interCloseSeconds; a
    // video closed before its countdown ends earns nothing. False when nothing could be closed.
    bool CloseShowing();
    // Seconds left on the showing video's countdown (0 when none or done).
    double CountdownLeft() const;
    // True when the showing ad's close button can be pressed.
    bool CanClose() const;
    // The kind of the showing ad (meaningful only while IsShowing).
    AdKind ShowingKind() const;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void SetPauseHook(std::function<void(bool paused)> hook) { pauseHook_ = std::move(hook); }
    LocalAdsMode mode() const { return mode_; }
    // Ads created and not destroyed that have loaded (the dump).
    int LoadedCount(AdKind kind) const;

private:
    struct Ad {
        AdKind kind = AdKind::Interstitial;
        std::string unitId;
        bool loaded = false;
        bool loading = false;
        double loadDue = 0;
    };
    struct Pending {
        double due = 0;
        AdEvent event;
    };
    void Queue(AdEvent::Kind kind, int ad, double delay = 0, std::string message = {});
    void Finish(bool earned);

    LocalAdsMode mode_;
    LocalAdsDef def_;
    Listener listener_;
    Presenter presenter_;
    std::function<void(bool)> pauseHook_;
    std::function<void()> ready_;
    std::map<int, Ad> ads_;
    std::vector<Pending> pending_;
    int nextAd_ = 1;
    int showing_ = 0;
    AdKind showingKind_ = AdKind::Interstitial;
    double shownFor_ = 0;
    double now_ = 0;
};

}  // namespace ks
