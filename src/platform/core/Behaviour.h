#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"

namespace ks {

class Collider;
struct Collision;

// A component with lifecycle hooks. Order: Awake (when its object is first active), OnEnable (each
// time it becomes active and enabled), Start (once, before its first FixedUpdate or Update),
// FixedUpdate (each fixed step), Update, LateUpdate (after all updates), OnDisable (each time it stops
// being active and enabled; its routines stop), OnDestroy. Pause and quit hooks reach every behaviour.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enables or disables the behaviour (OnEnable / OnDisable follow when its object is active).
    void SetEnabled(bool on);
    // Active in hierarchy, enabled and not destroyed.
    bool isActiveAndEnabled() const { return live_; }

    // Starts a routine owned by this behaviour; it stops when the behaviour is disabled or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls `fn` after `seconds` of game time (a routine, so it stops with the behaviour).
    RoutineId Invoke(std::function<void()> fn, float seconds);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-step hooks. The scene calls only the behaviours that override them: the base versions
    // mark the behaviour as having none, and it leaves that phase's list (so an override must not call
    // the base version).
    virtual void FixedUpdate() { noHooks_ |= kNoFixedUpdate; }
    virtual void Update() { noHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { noHooks_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider* /*other*/) {}
    // Called every step a trigger pair goes on overlapping. Like the per-step hooks, the base version
    // marks the behaviour as having none, and stay events skip it from then on.
    virtual void OnTriggerStay2D(Collider* /*other*/) { noHooks_ |= kNoTriggerStay; }
    virtual void OnTriggerExit2D(Collider* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision& /*collision*/) {}

    bool awoken() const { return awoken_; }
    // Whether stay events may still have something to do here (false once the base hook has run).
    bool takesTriggerStay() const { return !(noHooks_ & kNoTriggerStay); }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    static constexpr unsigned kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4, kNoTriggerStay = 8;
    unsigned noHooks_ = 0;
};

}  // namespace ks
