#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimSignal.h"
#include "platform/anim/ClipController.h"
#include "platform/core/Behaviour.h"

namespace ks {

// Plays keyframe clips over its object and the object's named descendants (interface popups,
// fades, damage bubbles), driven by a state machine of triggers and clip ends. Stepped once a frame
// by the AnimationSystem, on game time or (unscaledTime) on real time, so a popup can animate while
// the game is paused. Clips write absolute values: what a clip leaves is kept when it stops.
//
// Enabling the animator (again) restarts its default state and forgets pending triggers, unless
// keepStateOnDisable is set. Triggers, state entries and clip events are handled synchronously, in
// the call that causes them; their callbacks may set triggers, play states, disable or destroy.
class ClipAnimator : public Behaviour {
public:
    using EventHandler = std::function<void(const ClipEvent&)>;
    using StateHandler = std::function<void()>;

    // File of clips and states, loaded when the animator wakes unless a controller was given.
    std::string controllerPath;
    // Playback speed factor on top of each state's own; negative counts as 0.
    float speed = 1.0f;
    // True: advanced by real time, so it keeps going while the game is paused.
    bool unscaledTime = false;
    // True: disabling and enabling again resumes where it was instead of restarting.
    bool keepStateOnDisable = false;

    // Uses these clips and states (null clears); enters the default state at once when live.
    void SetController(std::shared_ptr<const ClipController> controller);
    // Loads a clip file (as given, else under the assets folder) and uses it. On failure logs the
    // loader's message, keeps the current controller and returns false.
    bool LoadController(const std::string& path);
    const std::shared_ptr<const ClipController>& GetController() const { return controller_; }

    // Makes a clip playable by name (its own name when `name` is empty); replaces one of that name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = "");
    // A clip by name, from the added ones first, then the controller's; null when unknown.
    const AnimationClip* GetClip(const std::string& name) const { return FindClip(name).get(); }
    // Seconds of a clip, 0 when unknown.
    float GetClipLength(const std::string& name) const;

    // Holds a trigger until a transition uses it; taken at once when one can.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { pending_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return pending_.count(name) > 0; }

    // Enters a state at a normalised time of its clip and writes that pose now. False (and a log
    // line) when there is no such state.
    bool Play(const std::string& state, float normalizedTime = 0.0f);
    // Plays a clip by name outside the state machine. False (and a log line) when unknown.
    bool PlayClip(const std::string& clip, float normalizedTime = 0.0f);
    // Writes a clip's pose at a normalised time (0 start, 1 end) without changing what plays.
    bool Sample(const std::string& clip, float normalizedTime);
    // Stops playing; the last pose stays.
    void Stop();

    // The current state's name, empty outside the state machine.
    const std::string& GetCurrentStateName() const;
    bool IsInState(const std::string& state) const { return GetCurrentStateName() == state; }
    // The clip playing, or null.
    const AnimationClip* GetCurrentClip() const { return clip_.get(); }
    // How far the current clip is through its current pass, 0..1 (0 with no clip).
    float GetNormalizedTime() const;
    // True while a clip plays that has not reached its end (looping clips never do).
    bool IsPlaying() const;

    // Calls `handler` for clip events naming `function` (replaces an earlier one); an event nobody
    // handles is logged once.
    void SetEventHandler(const std::string& function, EventHandler handler);
    void RemoveEventHandler(const std::string& function) { handlers_.erase(function); }

    // Calls `handler` each time `state` is entered; returns an id for RemoveStateBehaviour.
    AnimSignal<const std::string&>::Id AddStateBehaviour(const std::string& state, StateHandler handler);
    void RemoveStateBehaviour(AnimSignal<const std::string&>::Id id) { onStateEnter.Remove(id); }
    // Called with the state's name each time any state is entered.
    AnimSignal<const std::string&> onStateEnter;

    // Advances by this frame's time (the AnimationSystem calls it for live animators).
    void Step(float scaledDt, float unscaledDt) { Advance(unscaledTime ? unscaledDt : scaledDt); }
    // Advances by dt seconds of the animator's own time.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;

private:
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
    void RestartDefault();
    void Begin(const ClipState* state, std::shared_ptr<const AnimationClip> clip, float normalizedTime);
    bool EnterState(const std::string& name, float normalizedTime);
    bool TakeTriggeredTransition();
    bool TakeTriggeredTransition(const ClipController& controller);
    void AdvanceLooping(float delta);
    void AdvanceOnce(float delta);
    bool FireEvents(float from, float to, bool inclusive, uint64_t serial);
    bool EndPass(uint64_t serial);
    void ApplyPose(const AnimationClip& clip, float time);
    bool Interrupted(uint64_t serial) const { return serial != serial_ || !isActiveAndEnabled(); }
    void WarnOnce(const std::string& message);

    std::shared_ptr<const ClipController> controller_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> ownClips_;
    std::map<std::string, EventHandler> handlers_;
    std::set<std::string> pending_;
    std::set<std::string> warned_;
    const ClipState* state_ = nullptr;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    bool startPending_ = false;  // events at the start time are still due
    bool endReported_ = false;
    int nestedTransitions_ = 0;
    uint64_t serial_ = 0;  // grows with each state or clip begun, so callbacks can tell it changed
};

}  // namespace ks
