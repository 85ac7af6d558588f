/*
 * Moves a tween along its own timeline of one delay followed by its loops. Advance adds a time
 * step and hands the new position to Goto, which starts the tween once the delay is over, reports
 * the loop ends it passes and renders the current loop. Complete and Kill end it through the same
 * state flags, and because callbacks may kill the tween, killed_ is tested again after them.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ks {

namespace {
// A huge step over a short loop reports at most this many loop ends.
constexpr long kMaxLoopsPerStep = 1000;
}  // namespace

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Negative counts become -1 (endless) and 0 becomes 1, so a finite tween plays at least once.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    link_ = object.Life();
    // A separate flag is needed because an empty link_ locks to null just like that of a destroyed
    // object.
    linked_ = true;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::GetFullDuration() const {
    if (loops_ < 0) return 1e30f;
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::LinkLost() const {
    if (!linked_) return false;
    auto life = link_.lock();
    return !life || !life->alive;
}

// The link is tested here and not in Goto. A lost link kills without completing, so nothing more
// is rendered to the destroyed object.
void Tween::Advance(float dt) {
    if (killed_ || paused_ || completed_) return;
    if (LinkLost()) {
        Kill();
        return;
    }
    Goto(elapsed_ + dt);
}

void Tween::Goto(float position) {
    if (killed_) return;
    auto keep = shared_from_this();  // callbacks below may drop the last outside reference
    elapsed_ = std::max(0.0f, position);
    if (elapsed_ < delay_) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    long total = loops_ < 0 ? LONG_MAX : loops_;
    float t = elapsed_ - delay_;
    // With delay 0.5, duration 2 and 3 loops, position 5 gives t = 4.5 and loop = 2, so loops 0
    // and 1 have ended. A zero duration counts all loops as ended, which also keeps it away from
    // the division at the bottom.
    long loop = duration_ > 0.0f ? static_cast<long>(std::floor(t / duration_)) : total;
    if (loop - loopsReported_ > kMaxLoopsPerStep) loopsReported_ = loop - kMaxLoopsPerStep;
    while (loopsReported_ < std::min(loop, total)) {
        // Each ended loop is shown at its exact end before OnStepComplete, so the callback sees
        // the end value even when the step jumped past it.
        RenderLoop(loopsReported_, 1.0f);
        ++loopsReported_;
        if (onStepComplete_) onStepComplete_();
        if (killed_) return;
        if (loopsReported_ < total && loopType_ == LoopType::Restart) Rewind();
    }
    if (loop >= total) {
        Finish();
        return;
    }
    // Continuing the example, (4.5 - 2 * 2) / 2 renders loop 2 at progress 0.25.
    RenderLoop(loop, (t - static_cast<float>(loop) * duration_) / duration_);
}

void Tween::RenderLoop(long loop, float progress) {
    // Mirrored before easing, so the way back retraces the same values: loop 1 at 0.25 is drawn as
    // 0.75, and its end is the start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
    Render(EvaluateEase(ease_, progress), progress);
    if (onUpdate_) onUpdate_();
}

void Tween::Finish() {
    // Goto may be called on a completed tween and arrive here again; OnComplete must not fire
    // twice.
    if (completed_) return;
    completed_ = true;
    if (onComplete_) onComplete_();
    if (autoKill_ && !inSequence_) Kill();
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    auto keep = shared_from_this();
    // An endless tween has no final position to go to, so it finishes at the end of the loop it is
    // in.
    if (loops_ < 0) {
        if (!started_) {
            started_ = true;
            Begin();
        }
        RenderLoop(loopsReported_, 1.0f);
        Finish();
        return;
    }
    Goto(GetFullDuration());
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    auto keep = shared_from_this();
    if (complete) Complete();
    // Complete may already have killed the tween through auto kill; without this test OnKill would
    // run twice.
    if (killed_) return;
    killed_ = true;
    if (onKill_) onKill_();
}

// started_ stays set, so Begin and OnStart do not run again on a tween that had started, but the
// delay is waited out again.
void Tween::Restart() {
    if (killed_) return;
    elapsed_ = 0.0f;
    completed_ = false;
    paused_ = false;
    loopsReported_ = 0;
    Rewind();
}

void Tween::KillTarget(const void* target, bool complete) {
    if (target_ == target) Kill(complete);
}

}  // namespace ks
