#pragma once
#include <functional>
#include <string>

namespace ks {

// The kinds of advertisement a provider serves.
enum class AdKind { Interstitial, Rewarded, Banner };

// What an advertisement reports. `message` carries the provider's text for the two failures.
struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Opened, Earned, Closed, FailedToShow, LeftApplication };
    Kind kind = Kind::Loaded;
    int ad = 0;  // the handle Create returned
    std::string message;
};

// The advertisement provider. Every event is delivered from Update, which the game calls on its main
// thread once a frame, so a listener never runs on another thread or inside a Load or Show call.
class AdsService {
public:
    using Listener = std::function<void(const AdEvent&)>;
    virtual ~AdsService() = default;

    // Starts the provider; `ready` runs (from Update) once ads can be created.
    virtual void Start(std::function<void()> ready) = 0;
    // Where events go; one listener for every ad.
    virtual void SetListener(Listener listener) = 0;
    // A new ad of `kind` for the provider's unit `unitId`; the handle is never 0 and never reused.
    virtual int Create(AdKind kind, const std::string& unitId) = 0;
    // Asks the ad to load; Loaded or FailedToLoad follows.
    virtual void Load(int ad) = 0;
    // True once the ad has loaded and has not been shown or destroyed.
    virtual bool IsLoaded(int ad) const = 0;
    // Shows a loaded ad; Opened then Closed follow (with Earned for a watched rewarded video), or
    // FailedToShow.
    virtual void Show(int ad) = 0;
    // Forgets the ad; no event for it follows.
    virtual void Destroy(int ad) = 0;
    // True while an ad covers the screen.
    virtual bool IsShowing() const = 0;
    // Moves the provider on by `realSeconds` of real time and delivers what is due.
    virtual void Update(double realSeconds) = 0;
};

}  // namespace ks
