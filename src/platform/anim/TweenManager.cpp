/*
 * Keeps the list of top-level tweens and steps each with game time or real time. Additions made
 * during a step wait in added_ and join tweens_ once the step is over, so queries and kills look
 * through both lists. Tweens that belong to a sequence are skipped throughout and dropped from the
 * list after the next step.
 */
#include "platform/anim/TweenManager.h"

#include <algorithm>

namespace ks {

std::shared_ptr<CustomTween> TweenManager::Custom(float duration, std::function<void()> begin,
                                                  std::function<void(float)> render) {
    auto tween = CustomTween::Create(duration, std::move(begin), std::move(render));
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = Sequence::Create();
    Add(sequence);
    return sequence;
}

std::shared_ptr<Tween> TweenManager::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    // With zero duration the first position at or past the delay renders once and completes, so
    // the callback runs once. Killing it early with `complete` also runs the callback.
    auto tween = CustomTween::Create(0.0f, nullptr, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
    tween->SetDelay(delay).SetUnscaled(unscaled);
    Add(tween);
    return tween;
}

// Appending straight to tweens_ during a step would let the loop in Update reach the new tween in
// that same step.
void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->inSequence_) continue;
        t->Advance(t->IsUnscaled() ? unscaledDt : scaledDt);
    }
    updating_ = false;
    // A completed tween with auto kill off is still active, so it stays listed and Restart can
    // revive it.
    auto gone = [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->inSequence_; };
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
}

// The count covers tweens whose own target matches; a sequence that passes the kill on to a child
// is not counted for it. Tweens started by the callbacks are not in the copy, so they survive even
// with the same target.
int TweenManager::KillByTarget(const void* target, bool complete) {
    int count = 0;
    // Copy: kill callbacks may start new tweens.
    auto all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& t : all) {
        if (!t->IsActive() || t->inSequence_) continue;
        if (t->GetTarget() == target) ++count;
        t->KillTarget(target, complete);
    }
    return count;
}

void TweenManager::KillAll(bool complete) {
    auto all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& t : all)
        if (!t->inSequence_) t->Kill(complete);
}

// Active means not killed, so paused tweens and completed ones kept for Restart match too.
bool TweenManager::IsTweening(const void* target) const {
    auto match = [&](const std::shared_ptr<Tween>& t) {
        return t->IsActive() && !t->inSequence_ && t->GetTarget() == target;
    };
    return std::any_of(tweens_.begin(), tweens_.end(), match) ||
           std::any_of(added_.begin(), added_.end(), match);
}

int TweenManager::GetActiveCount() const {
    auto live = [](const std::shared_ptr<Tween>& t) { return t->IsActive() && !t->inSequence_; };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace ks
