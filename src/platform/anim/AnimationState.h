#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace ks {

class Skeleton;

// Plays animations on numbered tracks (0 the body, 1 the legs...) and poses a skeleton with them;
// higher tracks are applied over lower ones. Notices (start, event, complete, end) are delivered
// synchronously from the call that caused them, after the state is consistent, so a listener may
// set or clear animations. Within one update an entry's events fire before its completion.
class AnimationState {
public:
    // A state for skeletons of this data; no animation is playing.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces the track's animation (and drops what was queued on it). Returns the new entry, or
    // null (with a warning in the log) when there is no animation of that name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues an animation after the track's last entry. delay > 0: seconds of that entry's track
    // time after which this one starts; delay <= 0: when that entry completes, less this entry's mix
    // duration, plus delay. On an empty track it starts at once. Null for an unknown name.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Replaces the track's animation by an empty one that blends the pose back to setup over `mix`.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mix);
    // Queues an empty animation (see AddAnimation for delay).
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mix, float delay);
    // Stops the track at once: its entries end, and what they posed returns to setup on next Apply.
    void ClearTrack(int track);
    // Clears every track.
    void ClearTracks();
    // The track's current entry, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Advances every track by dt seconds (times the state's and each entry's time scale).
    void Update(float dt);
    // Poses the skeleton's bones and slots from the current entries (world transforms not updated).
    void Apply(Skeleton& skeleton);

    // Speed factor of every track.
    float GetTimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    // Mix duration given to a new entry that replaces another, unless a pair mix is set.
    void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
    // Mix duration when `to` replaces `from`.
    void SetMix(const std::string& from, const std::string& to, float seconds);

    // The skeleton data this state plays.
    const SkeletonData& GetData() const { return *data_; }

    // Listeners for every entry of every track; called after the entry's own listeners.
    AnimSignal<TrackEntry&> onStart;
    AnimSignal<TrackEntry&, const AnimationEvent&> onEvent;
    AnimSignal<TrackEntry&> onComplete;
    AnimSignal<TrackEntry&> onEnd;

private:
    enum class NoticeKind { Start, Event, Complete, End };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        AnimationEvent event;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    Track& GetTrack(int track);
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation* animation, bool loop);
    // The skeleton's animation `name`, or null with a warning (`asked` ends it: what it was asked for).
    const Animation* FindOrWarn(const std::string& name, const char* asked) const;
    // Plays `animation` on `track` now, dropping what was queued there. A `mix` replaces the one set
    // for the pair (empty animations are given theirs).
    std::shared_ptr<TrackEntry> SetEntry(int track, const Animation* animation, bool loop,
                                         std::optional<float> mix);
    // Queues `animation` after the last entry of `track` (plays it now when the track is empty).
    std::shared_ptr<TrackEntry> QueueEntry(int track, const Animation* animation, bool loop, float delay,
                                           std::optional<float> mix);
    void MakeCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void DropQueue(Track& track);
    void UpdateTrack(int index, float dt);
    void StartQueued(int index, Track& track);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float delta);
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventKey& key);
    void ApplyTrack(Track& track, Skeleton& skeleton, std::vector<int>& driven);
    float MixFor(const Animation* from, const Animation* to) const;
    void Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, AnimationEvent event = {});
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> pendingReset_;
    std::deque<Notice> notices_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float defaultMix_ = 0.0f;
    float timeScale_ = 1.0f;
    bool draining_ = false;
};

}  // namespace ks
