/*
 * Runs animations on numbered tracks, blends each new one with the one it replaces, and writes the
 * result to a skeleton. Update moves the clocks, collects due events and starts queued entries;
 * Apply then poses the skeleton from those clocks and marks finished blends, which the next Update
 * releases. Changes to a track go through MakeCurrent, EndEntry and DropQueue, which only record
 * notices. Drain delivers them once the change is complete, so listeners can call back in. Entries
 * cut off from a blend or cleared wait in pendingReset_ until Apply returns their properties to
 * setup.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace ks {

namespace {

// Enough tracks for any character; a larger index is a caller's mistake, not a reason to allocate.
constexpr int kMaxTracks = 16;
// A huge frame on a short loop fires the events of at most this many cycles.
constexpr int kMaxCyclesPerUpdate = 32;

// One shared instance for the life of the program, so entries can point to it as they do to
// animations owned by the skeleton data. It has no timelines, so blending to it only fades out
// what came before.
const Animation* EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return &empty;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool ValidTrack(int track) {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warning("animation: track " + std::to_string(track) + " is out of range");
    return false;
}

// Keeps the drain flag honest even if a listener throws.
struct DrainGuard {
    bool& flag;
    ~DrainGuard() { flag = false; }
};

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Grows the list on demand, leaving empty tracks below the index. Growth invalidates other Track
// references, so callers fetch their track first; later calls with the same index don't resize. It
// checks no range: public callers use ValidTrack.
AnimationState::Track& AnimationState::GetTrack(int track) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void AnimationState::SetMix(const std::string& from, const std::string& to, float seconds) {
    mixes_[{from, to}] = seconds;
}

// The pair is ordered: a mix set from A to B says nothing about B to A. The default also covers a
// track with nothing to replace.
float AnimationState::MixFor(const Animation* from, const Animation* to) const {
    if (!from || !to) return defaultMix_;
    auto it = mixes_.find({from->name, to->name});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    const Track& t = GetTrack(track);
    // The mix is looked up against the entry this one will follow, which is the last queued one if
    // there is a queue.
    const auto& previous = t.queue.empty() ? t.current : t.queue.back();
    entry->mixDuration_ = MixFor(previous ? previous->animation_ : nullptr, animation);
    return entry;
}

const Animation* AnimationState::FindOrWarn(const std::string& name, const char* asked) const {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) Log::Warning("animation: '" + data_->name + "' has no animation '" + name + "'" + asked);
    return animation;
}

std::shared_ptr<TrackEntry> AnimationState::SetEntry(int track, const Animation* animation, bool loop,
                                                     std::optional<float> mix) {
    Track& t = GetTrack(track);
    // The queue must go before NewEntry runs, or the mix would be chosen for a dropped entry
    // instead of the current one.
    DropQueue(t);
    auto entry = NewEntry(track, animation, loop);
    if (mix) entry->mixDuration_ = *mix;
    MakeCurrent(track, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::QueueEntry(int track, const Animation* animation, bool loop,
                                                       float delay, std::optional<float> mix) {
    Track& t = GetTrack(track);
    auto entry = NewEntry(track, animation, loop);
    if (mix) entry->mixDuration_ = *mix;
    std::shared_ptr<TrackEntry> previous = t.queue.empty() ? t.current : t.queue.back();
    // With nothing to wait for, the delay is ignored and the entry starts now.
    if (!previous) {
        MakeCurrent(track, entry);
        Drain();
        return entry;
    }
    if (delay <= 0.0f) {
        // Turns a relative delay into a point on the previous entry's track time. For a loop of 2
        // s at track time 5, the current cycle ends at 2 * (1 + 2) = 6; with a mix of 0.5 and
        // delay 0 the new entry starts at 5.5, so the blend finishes with the cycle.
        float duration = previous->animation_->duration;
        // An animation waits for the end of a looping one's cycle; an empty one only for its length.
        if (!mix && previous->loop_ && duration > 0.0f)
            delay += duration * (1.0f + std::floor(previous->trackTime_ / duration));
        else
            delay += std::max(duration, previous->trackTime_);
        // A mix longer than the wait would give a negative time; zero starts the entry on the next
        // update.
        delay = std::max(0.0f, delay - entry->mixDuration_);
    }
    entry->delay_ = delay;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (!ValidTrack(track)) return nullptr;
    const Animation* animation = FindOrWarn(name, "");
    return animation ? SetEntry(track, animation, loop, std::nullopt) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mix) {
    if (!ValidTrack(track)) return nullptr;
    return SetEntry(track, EmptyAnimation(), false, mix);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    if (!ValidTrack(track)) return nullptr;
    const Animation* animation = FindOrWarn(name, " to queue");
    return animation ? QueueEntry(track, animation, loop, delay, std::nullopt) : nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
    if (!ValidTrack(track)) return nullptr;
    return QueueEntry(track, EmptyAnimation(), false, delay, mix);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    DropQueue(t);
    // The track is emptied before any notice goes out, so a listener that sets a new animation
    // here is not overwritten.
    if (auto current = std::move(t.current)) {
        // A predecessor still blending out has posed properties too, perhaps ones the current
        // entry doesn't drive, so both are reset.
        if (current->mixingFrom_) pendingReset_.push_back(std::move(current->mixingFrom_));
        pendingReset_.push_back(current);
        EndEntry(current);
    }
    Drain();
}

void AnimationState::ClearTracks() {
    // ClearTrack normally drains after each track, so listeners can run between two of them. The
    // size is read again each pass because they may add tracks.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::MakeCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    Track& t = GetTrack(track);
    if (auto old = std::move(t.current)) {
        // An entry counts as shown once it has been updated or applied. One that was set and
        // replaced before either has left no pose to blend from.
        if (old->updated_ || old->applied_) {
            // Only one blend per track: an entry still blending in stops blending from its own
            // predecessor, whose pose is reset instead.
            if (old->mixingFrom_) pendingReset_.push_back(std::move(old->mixingFrom_));
            entry->mixingFrom_ = old;
        } else {
            // Never shown: blend from whatever was showing before it.
            entry->mixingFrom_ = std::move(old->mixingFrom_);
        }
        // The old entry ends when it is replaced, not when its blend is over, and its End notice
        // comes before the new entry's Start.
        EndEntry(old);
    }
    t.current = entry;
    entry->started_ = true;
    Notify(NoticeKind::Start, entry);
}

// The flag limits an entry to one End notice, whichever path ends it.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->ended_) return;
    entry->ended_ = true;
    Notify(NoticeKind::End, entry);
}

// The queue is detached before its entries end. Entries that never started still get an End
// notice, without a Start.
void AnimationState::DropQueue(Track& track) {
    auto queue = std::move(track.queue);
    track.queue.clear();
    for (auto& entry : queue) EndEntry(entry);
}

void AnimationState::Update(float dt) {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) UpdateTrack(i, dt * timeScale_);
    // Delivered only after all tracks have moved, so listeners see one consistent moment and can't
    // resize tracks_ during the loop.
    Drain();
}

void AnimationState::UpdateTrack(int index, float dt) {
    Track& t = tracks_[index];
    std::shared_ptr<TrackEntry> entry = t.current;
    if (!entry) return;
    // Released here rather than in ApplyTrack, so the outgoing entry takes part in the Apply that
    // reaches full mix.
    if (entry->mixDone_) entry->mixingFrom_.reset();
    if (auto& from = entry->mixingFrom_) {
        // The outgoing entry's clock moves directly, not through Advance, so it keeps animating
        // while it fades but fires no more events or completions.
        from->trackTime_ += dt * from->timeScale_;
        // Mix time ignores the entry's own time scale: a slowed animation still blends in over its
        // full mix duration.
        entry->mixTime_ += dt;
    }
    Advance(entry, dt * entry->timeScale_);
    StartQueued(index, t);
}

void AnimationState::StartQueued(int index, Track& track) {
    // A loop, because a long frame can pass several short entries. Each one started is advanced by
    // the leftover time and may itself be past the next one's delay.
    while (!track.queue.empty()) {
        std::shared_ptr<TrackEntry> previous = track.current;
        std::shared_ptr<TrackEntry> next = track.queue.front();
        if (previous && previous->trackTime_ < next->delay_) return;
        float over = 0.0f;  // time of this frame left after `next` was due, in unscaled track seconds
        // Example: track time 2.5, delay 2.0 and time scale 2 leave (2.5 - 2.0) / 2 = 0.25 s for
        // the next entry. Dividing is skipped for a scale of zero or less.
        if (previous && previous->timeScale_ > 0.0f)
            over = (previous->trackTime_ - next->delay_) / previous->timeScale_;
        track.queue.pop_front();
        MakeCurrent(index, next);
        next->mixTime_ += over;
        Advance(next, over * next->timeScale_);
    }
}

// Moves the entry's clock and collects what fell in the interval, open at `from` and closed at the
// new time, so a key on the boundary fires in one update only.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float delta) {
    // Before the first update nothing has fired yet, so keys at time 0 are still due.
    float from = entry->updated_ ? entry->trackTime_ : -1.0f;
    entry->trackTime_ += delta;
    entry->updated_ = true;
    QueueEvents(entry, from, entry->trackTime_);
}

void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const Animation& a = *entry->animation_;
    float duration = a.duration;
    // A loop without length is treated as a one-shot, since the code below divides by the
    // duration.
    if (!entry->loop_ || duration <= 0.0f) {
        float end = std::min(to, duration);
        for (const EventKey& key : a.events)
            if (key.time > from && key.time <= end) QueueEvent(entry, key);
        // Track time keeps growing past the end, so the count is what stops a one-shot from
        // completing again on each update.
        if (entry->completeCount_ == 0 && to >= duration) {
            entry->completeCount_ = 1;
            Notify(NoticeKind::Complete, entry);
        }
        return;
    }
    // Splits the interval by cycle. With duration 2, going from 1.5 to 4.5 gives cycles 0 to 2:
    // keys in (1.5, 2], then the whole of cycle 1, then keys up to 0.5. Cycles 0 and 1 complete,
    // each after its own events.
    long first = from < 0.0f ? 0 : static_cast<long>(std::floor(from / duration));
    long last = static_cast<long>(std::floor(to / duration));
    if (last - first > kMaxCyclesPerUpdate) {
        // Older cycles are dropped, leaving 32 full ones and the current partial one. Clearing
        // `from` makes the first kept cycle fire from its start.
        first = last - kMaxCyclesPerUpdate;
        from = -1.0f;
    }
    for (long cycle = first; cycle <= last; ++cycle) {
        // A lower bound of -1 lets keys at time 0 fire when a cycle is entered from its beginning.
        float lo = (cycle == first && from >= 0.0f) ? from - cycle * duration : -1.0f;
        float hi = cycle == last ? to - cycle * duration : duration;
        for (const EventKey& key : a.events)
            if (key.time > lo && key.time <= hi) QueueEvent(entry, key);
        if (cycle < last) {
            ++entry->completeCount_;
            Notify(NoticeKind::Complete, entry);
        }
    }
}

void AnimationState::QueueEvent(const std::shared_ptr<TrackEntry>& entry, const EventKey& key) {
    AnimationEvent e;
    // An index outside the data leaves the event's name unset instead of reading past the list.
    if (key.eventIndex >= 0 && key.eventIndex < static_cast<int>(data_->events.size()))
        e.name = data_->events[key.eventIndex].name;
    e.intValue = key.intValue;
    e.floatValue = key.floatValue;
    e.stringValue = key.stringValue;
    e.time = key.time;
    Notify(NoticeKind::Event, entry, std::move(e));
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Resets come before the tracks are posed, so a property some entry still drives is simply
    // written again.
    for (const auto& entry : pendingReset_)
        for (const Timeline& tl : entry->animation_->timelines) MixPropertyToSetup(skeleton, tl, 1.0f);
    pendingReset_.clear();
    std::vector<int> driven;  // properties posed by lower tracks this frame
    for (Track& t : tracks_) ApplyTrack(t, skeleton, driven);
}

void AnimationState::ApplyTrack(Track& track, Skeleton& skeleton, std::vector<int>& driven) {
    const std::shared_ptr<TrackEntry>& entry = track.current;
    if (!entry) return;
    const Animation& to = *entry->animation_;
    float time = entry->GetAnimationTime();
    const TrackEntry* from = entry->mixingFrom_.get();
    float alpha = from ? entry->MixAlpha() : 1.0f;
    // Tells MakeCurrent that this entry has been on screen and can be blended from.
    entry->applied_ = true;
    if (from) {
        float fromTime = from->GetAnimationTime();
        for (const Timeline& tl : from->animation_->timelines) {
            int id = tl.PropertyId();
            if (to.Drives(id)) {
                // The outgoing pose goes in at full strength as a base, and the incoming timeline
                // below is laid over it with alpha. At alpha 0.25 that gives three quarters old
                // and one quarter new; weakening both would let the earlier pose show through.
                ApplyTimeline(skeleton, tl, fromTime, 1.0f);
            } else if (Contains(driven, id)) {
                // Fade towards what the lower tracks posed rather than to setup.
                ApplyTimeline(skeleton, tl, fromTime, 1.0f - alpha);
            } else {
                // Nothing else drives this property, so it is posed in full and then drawn towards
                // setup as alpha grows.
                ApplyTimeline(skeleton, tl, fromTime, 1.0f);
                MixPropertyToSetup(skeleton, tl, alpha);
            }
        }
        // Set after the outgoing timelines were applied at full mix, so their properties have
        // reached setup or the lower tracks' pose before the entry is released.
        if (alpha >= 1.0f) entry->mixDone_ = true;
    }
    for (const Timeline& tl : to.timelines) {
        int id = tl.PropertyId();
        // A property new to this track blends in from setup, not from a stale earlier frame.
        if (from && alpha < 1.0f && !from->animation_->Drives(id) && !Contains(driven, id))
            MixPropertyToSetup(skeleton, tl, 1.0f);
        ApplyTimeline(skeleton, tl, time, alpha);
    }
    // Added only after this track is done, because ids in `driven` must mean lower tracks; its own
    // would change the choices above.
    for (const Timeline& tl : to.timelines) driven.push_back(tl.PropertyId());
}

void AnimationState::Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry, AnimationEvent event) {
    notices_.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    // A listener that changes animations ends up here again. The outer loop is still running and
    // delivers the new notices after those already waiting, so order holds and calls don't nest.
    if (draining_) return;
    draining_ = true;
    DrainGuard guard{draining_};
    while (!notices_.empty()) {
        // Taken off the queue first, since listeners may append to it. The notice holds its own
        // reference, so the entry outlives being replaced or cleared by a listener.
        Notice n = std::move(notices_.front());
        notices_.pop_front();
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Start:
                e.onStart.Emit(e);
                onStart.Emit(e);
                break;
            case NoticeKind::Event:
                e.onEvent.Emit(e, n.event);
                onEvent.Emit(e, n.event);
                break;
            case NoticeKind::Complete:
                e.onComplete.Emit(e);
                onComplete.Emit(e);
                break;
            case NoticeKind::End:
                e.onEnd.Emit(e);
                onEnd.Emit(e);
                break;
        }
    }
}

}  // namespace ks
