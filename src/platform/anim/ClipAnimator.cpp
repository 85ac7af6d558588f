/*
 * Plays keyframed clips on a game object, either directly or as states of a controller with
 * triggered and end-of-clip transitions. New playback goes through Begin, which sets the clock,
 * applies the first pose and announces the state. Advance takes a waiting trigger first, then
 * moves the clock, poses, fires the clip events passed over and handles the end of a pass.
 * Handlers and state behaviours may start something else in the middle of this, so serial_ changes
 * with each Begin and a running step checks it through Interrupted before going on.
 */
#include "platform/anim/ClipAnimator.h"

#include <algorithm>
#include <filesystem>

#include "platform/anim/ClipLoader.h"
#include "platform/anim/ClipTargets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace ks {

namespace {

// A looping clip shorter than this would wrap endlessly in one step; it is held instead.
constexpr float kMinLoopDuration = 1e-4f;
// Passes a looping clip may complete in one step; a longer step drops the surplus passes.
constexpr int kMaxPassesPerStep = 64;
// Triggered transitions taken inside one another (a state behaviour that triggers its own state
// again); past this the trigger waits for the next step instead of recursing without end.
constexpr int kMaxNestedTransitions = 16;

// GetCurrentStateName returns a reference, so the "no state" answer needs an object that outlives
// the call.
const std::string kNoState;

const char* PropertyName(ClipProperty p) {
    switch (p) {
        case ClipProperty::Position:
            return "position";
        case ClipProperty::Scale:
            return "scale";
        case ClipProperty::Rotation:
            return "rotation";
        case ClipProperty::Alpha:
            return "alpha";
        case ClipProperty::Color:
            return "color";
    }
    return "?";
}

}  // namespace

// A controller assigned before Awake wins over the path.
void ClipAnimator::Awake() {
    if (!controller_ && !controllerPath.empty()) LoadController(controllerPath);
}

void ClipAnimator::OnEnable() {
    // Keeping the state only makes sense if there is one; otherwise the default state starts even
    // with the option on.
    if (keepStateOnDisable && (state_ || clip_)) return;
    RestartDefault();
}

void ClipAnimator::SetController(std::shared_ptr<const ClipController> controller) {
    controller_ = std::move(controller);
    // state_ points into the controller, so it can't outlive a swap. Waiting triggers were meant
    // for the old controller and go too, while clips added with AddClip stay.
    state_ = nullptr;
    clip_.reset();
    pending_.clear();
    if (isActiveAndEnabled()) RestartDefault();
}

bool ClipAnimator::LoadController(const std::string& path) {
    std::string file = path;
    std::error_code ec;
    // The path is tried as given first and resolved as an asset only if no such file exists. If
    // loading fails, the current controller stays in place.
    if (!std::filesystem::exists(file, ec)) file = AssetPaths::Resolve(path).string();
    ClipLoadResult result = ClipLoader::LoadFile(file);
    if (!result.Ok()) {
        Log::Error("clip animator on '" + gameObject().name + "': " + result.error);
        return false;
    }
    SetController(std::move(result.controller));
    return true;
}

void ClipAnimator::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    // The key is taken before the clip is moved from. Adding under a used name replaces that clip
    // for later starts; one already playing is held by clip_ and runs on.
    const std::string key = name.empty() ? clip->name : name;
    ownClips_[key] = std::move(clip);
}

std::shared_ptr<const AnimationClip> ClipAnimator::FindClip(const std::string& name) const {
    // Clips added to this animator hide controller clips of the same name, also when a state asks
    // for them.
    if (auto it = ownClips_.find(name); it != ownClips_.end()) return it->second;
    if (controller_)
        if (auto it = controller_->clips.find(name); it != controller_->clips.end()) return it->second;
    return nullptr;
}

float ClipAnimator::GetClipLength(const std::string& name) const {
    const auto clip = FindClip(name);
    return clip ? clip->duration : 0.0f;
}

void ClipAnimator::SetTrigger(const std::string& name) {
    // The trigger stays set until a transition uses it or a restart or new controller clears it.
    // Set while disabled, it waits, but survives enabling only if OnEnable keeps the state.
    pending_.insert(name);
    if (isActiveAndEnabled()) TakeTriggeredTransition();
}

bool ClipAnimator::Play(const std::string& state, float normalizedTime) {
    if (EnterState(state, normalizedTime)) return true;
    Log::Warning("clip animator on '" + gameObject().name + "': no state named '" + state + "'");
    return false;
}

bool ClipAnimator::PlayClip(const std::string& clip, float normalizedTime) {
    auto found = FindClip(clip);
    if (!found) {
        Log::Warning("clip animator on '" + gameObject().name + "': no clip named '" + clip + "'");
        return false;
    }
    // Without a state there is no state speed and no end transition, though the controller's
    // any-state triggers still apply.
    Begin(nullptr, std::move(found), normalizedTime);
    return true;
}

// Poses once without touching the clock or current clip, so a clip that is playing overwrites the
// shared properties on its next step.
bool ClipAnimator::Sample(const std::string& clip, float normalizedTime) {
    const auto found = FindClip(clip);
    if (!found) return false;
    ApplyPose(*found, found->TimeAt(normalizedTime));
    return true;
}

// The object keeps its last pose and waiting triggers are kept. The new serial lets a step under
// way notice that its clip is gone.
void ClipAnimator::Stop() {
    state_ = nullptr;
    clip_.reset();
    ++serial_;
}

const std::string& ClipAnimator::GetCurrentStateName() const {
    return state_ ? state_->name : kNoState;
}

float ClipAnimator::GetNormalizedTime() const {
    if (!clip_) return 0.0f;
    // A clip without length counts as finished, which also avoids dividing by zero.
    return clip_->duration > 0.0f ? std::clamp(time_ / clip_->duration, 0.0f, 1.0f) : 1.0f;
}

bool ClipAnimator::IsPlaying() const {
    if (!clip_) return false;
    // A one-shot plays until its end has been reported; a looping clip counts as playing for as
    // long as it is set.
    return clip_->loop ? true : !endReported_;
}

void ClipAnimator::SetEventHandler(const std::string& function, EventHandler handler) {
    handlers_[function] = std::move(handler);
}

AnimSignal<const std::string&>::Id ClipAnimator::AddStateBehaviour(const std::string& state,
                                                                   StateHandler handler) {
    // The behaviour is an ordinary onStateEnter listener that filters by name, so the returned id
    // belongs to that signal.
    return onStateEnter.Add([state, handler = std::move(handler)](const std::string& entered) {
        if (entered == state) handler();
    });
}

void ClipAnimator::RestartDefault() {
    pending_.clear();
    state_ = nullptr;
    clip_.reset();
    ++serial_;
    if (controller_ && !controller_->defaultState.empty()) EnterState(controller_->defaultState, 0.0f);
}

bool ClipAnimator::EnterState(const std::string& name, float normalizedTime) {
    if (!controller_) return false;
    const ClipState* state = controller_->FindState(name);
    if (!state) return false;
    // A state with no clip, or one that can't be found, is still entered and announced. With no
    // clip there is no end to reach, so only a trigger leads out of it.
    auto clip = state->clip.empty() ? nullptr : FindClip(state->clip);
    Begin(state, std::move(clip), normalizedTime);
    return true;
}

void ClipAnimator::Begin(const ClipState* state, std::shared_ptr<const AnimationClip> clip,
                         float normalizedTime) {
    state_ = state;
    clip_ = std::move(clip);
    time_ = clip_ ? clip_->TimeAt(normalizedTime) : 0.0f;
    // Events exactly at the start time are still due; the first step that moves the clock includes
    // them.
    startPending_ = true;
    endReported_ = false;
    ++serial_;
    if (clip_) ApplyPose(*clip_, time_);
    if (state) {
        const std::string name = state->name;  // a behaviour may replace the controller
        // Must stay last: a behaviour may start another state here, and anything written
        // afterwards would overwrite it.
        onStateEnter.Emit(name);
    }
}

bool ClipAnimator::TakeTriggeredTransition() {
    if (!controller_ || pending_.empty() || nestedTransitions_ >= kMaxNestedTransitions) return false;
    const auto controller = controller_;  // kept alive while its transitions are read
    ++nestedTransitions_;
    // The counter spans the whole transition, including behaviours that set triggers. At the limit
    // the trigger simply stays in pending_.
    const bool taken = TakeTriggeredTransition(*controller);
    --nestedTransitions_;
    return taken;
}

bool ClipAnimator::TakeTriggeredTransition(const ClipController& controller) {
    auto take = [&](const std::vector<ClipTransition>& list) {
        for (const ClipTransition& t : list) {
            // End transitions are left to EndPass. Among the others the first match in list order
            // wins.
            if (t.onEnd || !pending_.count(t.trigger)) continue;
            // Removed before entering, so a behaviour that sets the same trigger again makes a new
            // request that isn't lost.
            pending_.erase(t.trigger);
            EnterState(t.to, 0.0f);
            return true;
        }
        return false;
    };
    // Any-state transitions come before the current state's own when both match.
    if (take(controller.anyState)) return true;
    return state_ && take(state_->transitions);
}

void ClipAnimator::Advance(float dt) {
    TakeTriggeredTransition();
    if (!clip_) return;
    const float stateSpeed = state_ ? state_->speed : 1.0f;
    const float delta = dt * std::max(speed, 0.0f) * stateSpeed;
    // Written this way round so that NaN stops here too. A step that doesn't move also fires no
    // events, leaving those at the start time due.
    if (!(delta > 0.0f)) return;
    if (clip_->loop && clip_->duration > kMinLoopDuration)
        AdvanceLooping(delta);
    else
        AdvanceOnce(delta);
}

void ClipAnimator::AdvanceOnce(float delta) {
    // Held locally because an event handler may replace clip_ while this clip is still in use.
    const auto clip = clip_;
    const uint64_t serial = serial_;
    const float from = time_;
    const float to = std::min(from + delta, clip->duration);
    time_ = to;
    ApplyPose(*clip, to);
    // If a handler has started something else, startPending_ and the end flag now belong to the
    // new clip and must be left alone.
    if (!FireEvents(from, to, startPending_, serial)) return;
    startPending_ = false;
    // A finished clip is still posed at its end on later steps, but its end is handled once. Loops
    // too short to wrap never report one.
    if (clip->loop || endReported_ || to < clip->duration) return;
    endReported_ = true;
    EndPass(serial);
}

void ClipAnimator::AdvanceLooping(float delta) {
    const auto clip = clip_;
    const uint64_t serial = serial_;
    const float duration = clip->duration;
    float from = time_;
    float to = from + delta;
    // Clock and pose take their final values before any handler runs. With duration 1, time 0.8
    // and a step of 1.5, `to` is 2.3 and the clock lands on 0.3; the loop then fires 0.8 to 1, 0
    // to 1 and 0 to 0.3, ending two passes.
    time_ = std::fmod(to, duration);
    ApplyPose(*clip, time_);
    bool inclusive = startPending_;
    startPending_ = false;
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        if (!FireEvents(from, std::min(to, duration), inclusive, serial)) return;
        if (to < duration) return;
        if (EndPass(serial)) return;
        to -= duration;
        from = 0.0f;
        // Later passes start at 0 and include it, since the previous pass stopped at the duration.
        inclusive = true;
    }
}

bool ClipAnimator::FireEvents(float from, float to, bool inclusive, uint64_t serial) {
    const auto clip = clip_;
    for (const ClipEvent& e : clip->events) {
        // Relies on the clip's events being sorted by time; a later one out of order would be
        // missed.
        if (e.time > to) break;
        // The start is left out unless `inclusive`, because the previous step already fired events
        // at that time.
        if (e.time < from || (!inclusive && e.time == from)) continue;
        auto it = handlers_.find(e.function);
        if (it == handlers_.end()) {
            WarnOnce("clip '" + clip->name + "' calls '" + e.function + "', which nothing handles");
            continue;
        }
        const EventHandler handler = it->second;  // the handler may remove itself
        handler(e);
        if (Interrupted(serial)) return false;
    }
    return true;
}

// Follows the state's first end transition, if it has one. True tells the looping caller to drop
// its remaining passes, as they belong to a state that was left.
bool ClipAnimator::EndPass(uint64_t serial) {
    if (!state_ || !controller_) return false;
    // Entering a state runs behaviours that may replace the controller, while `t` still refers
    // into it.
    const auto controller = controller_;
    for (const ClipTransition& t : state_->transitions) {
        if (!t.onEnd) continue;
        EnterState(t.to, 0.0f);
        return true;
    }
    return Interrupted(serial);
}

// A track whose target is missing or doesn't take the property is skipped with a warning, and the
// others still apply.
void ClipAnimator::ApplyPose(const AnimationClip& clip, float time) {
    for (const ClipTrack& track : clip.tracks) {
        GameObject* target = FindClipTarget(gameObject(), track.path);
        if (target && ApplyClipValue(*target, track.property, track.Sample(time))) continue;
        WarnOnce("clip '" + clip.name + "' drives the " + PropertyName(track.property) + " of '" +
                 track.path + "', " + (target ? "which has nothing that takes it" : "which is missing"));
    }
}

void ClipAnimator::WarnOnce(const std::string& message) {
    // Poses repeat every step, so each distinct message is logged once per animator.
    if (warned_.insert(message).second)
        Log::Warning("clip animator on '" + gameObject().name + "': " + message);
}

}  // namespace ks
