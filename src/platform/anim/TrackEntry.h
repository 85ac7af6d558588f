#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/Animation.h"

namespace ks {

// A fired animation event: the event's name and the payload of its key.
struct AnimationEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float time = 0.0f;  // seconds into the animation
};

// One animation playing (or queued, or done) on one track. Entries are handed out as shared
// pointers and never reused: one held after it ended stays valid and simply reads as ended.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(const Animation* animation, int trackIndex, bool loop);

    // The animation played (an empty animation has no timelines and duration 0).
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& GetAnimationName() const { return animation_->name; }
    // Track this entry plays on.
    int GetTrackIndex() const { return trackIndex_; }

    // Whether the animation repeats.
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Speed factor of this entry (2 plays twice as fast, 0 holds it).
    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    // Seconds over which this entry blends in from the one it replaced. Settable until the next update.
    float GetMixDuration() const { return mixDuration_; }
    void SetMixDuration(float seconds) { mixDuration_ = seconds; }
    // Queued entries: seconds of the previous entry's track time after which this one starts.
    float GetDelay() const { return delay_; }

    // Seconds played so far (scaled by this entry's time scale).
    float GetTrackTime() const { return trackTime_; }
    // Position inside the animation: wrapped for loops, held at the end otherwise.
    float GetAnimationTime() const;
    // True once the animation has played through at least once.
    bool IsComplete() const { return completeCount_ > 0; }
    // True once the entry has become current (its start has been announced).
    bool IsStarted() const { return started_; }
    // True once the entry stopped being current, or was dropped from the queue; it never plays again.
    bool IsEnded() const { return ended_; }
    // The entry this one is blending from, or null.
    const std::shared_ptr<TrackEntry>& GetMixingFrom() const { return mixingFrom_; }

    // Listeners of this entry; called before the state's listeners of the same notice.
    AnimSignal<TrackEntry&> onStart;
    AnimSignal<TrackEntry&, const AnimationEvent&> onEvent;
    AnimSignal<TrackEntry&> onComplete;
    AnimSignal<TrackEntry&> onEnd;

private:
    friend class AnimationState;
    float MixAlpha() const;

    const Animation* animation_;
    int trackIndex_;
    bool loop_;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    float delay_ = 0.0f;
    float trackTime_ = 0.0f;
    int completeCount_ = 0;
    bool updated_ = false;  // has had at least one update (time-0 events are due on the first)
    bool applied_ = false;  // has posed a skeleton at least once
    bool started_ = false;
    bool ended_ = false;
    bool mixDone_ = false;  // applied fully blended in: the entry it mixed from can go
    std::shared_ptr<TrackEntry> mixingFrom_;
};

}  // namespace ks
