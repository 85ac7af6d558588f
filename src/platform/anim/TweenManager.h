#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/ValueTween.h"
#include "platform/core/EngineSystem.h"

namespace ks {

// Runs tweens. The engine steps it once a frame with game time and real time; each tween uses one
// of the two (SetUnscaled), so with the game paused only unscaled tweens move. Tweens made or
// added during a step start moving on the next step.
class TweenManager : public EngineSystem {
public:
    // A tween of a value from its current value (read when the delay is over) to `end`.
    template <class T>
    std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter,
                                      typename ValueTween<T>::Setter setter, T end, float duration) {
        auto tween = ValueTween<T>::Create(std::move(getter), std::move(setter), end, duration);
        Add(tween);
        return tween;
    }
    // A tween that hands its eased progress to `render` (see CustomTween).
    std::shared_ptr<CustomTween> Custom(float duration, std::function<void()> begin,
                                        std::function<void(float)> render);
    // An empty sequence, already running (fill it in the same frame).
    std::shared_ptr<Sequence> CreateSequence();
    // Calls `callback` after `delay` seconds.
    std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);
    // Starts running a tween made elsewhere; tweens in a sequence are run by the sequence instead.
    void Add(std::shared_ptr<Tween> tween);

    // Advances game-time tweens by `scaledDt` and real-time ones by `unscaledDt`.
    void Update(float scaledDt, float unscaledDt);
    void Animate(float dt, float unscaledDt) override { Update(dt, unscaledDt); }

    // Kills every tween (and every sequence part) whose target is `target`; with `complete` they
    // jump to their end first. Returns how many running top-level tweens were affected.
    int KillByTarget(const void* target, bool complete = false);
    // Kills every tween.
    void KillAll(bool complete = false);
    // True when a running tween has this target.
    bool IsTweening(const void* target) const;
    // Number of tweens still running (top level).
    int GetActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;
    bool updating_ = false;
};

}  // namespace ks
