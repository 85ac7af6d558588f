/*
 * Passes a behaviour's requests on to its scene and to the engine's scheduler. Routines are
 * started with the behaviour as owner, which is what lets StopAllRoutines find them.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace ks {

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!IsAlive() || gameObject().scene().building()) return;
    gameObject().scene().RefreshBehaviour(*this, gameObject().activeInHierarchy());
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    // Like a disabled behaviour, a dead or inactive one cannot run routines.
    if (!live_) return 0;
    return engine().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineId id) {
    engine().routines().Stop(id);
}
void Behaviour::StopAllRoutines() {
    engine().routines().StopAll(this);
}

namespace {
// `fn` is taken by value so that the coroutine keeps its own copy across the wait.
Routine InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds{seconds};
    fn();
}
}  // namespace

RoutineId Behaviour::Invoke(std::function<void()> fn, float seconds) {
    return StartRoutine(InvokeAfter(std::move(fn), seconds));
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

}  // namespace ks
