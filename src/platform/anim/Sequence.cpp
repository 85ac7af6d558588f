/*
 * Plays child tweens from one time line by handing them their own local time. Adding goes through
 * Adopt, which claims the tween, then Place, which stretches duration_ if needed and inserts the
 * child by start time. Render turns the eased progress into seconds and moves the children already
 * reached. Rewind clears their progress so that they can play again.
 */
#include "platform/anim/Sequence.h"

#include <algorithm>

#include "platform/anim/ValueTween.h"
#include "platform/core/Log.h"

namespace ks {

std::shared_ptr<Sequence> Sequence::Create() {
    return std::make_shared<Sequence>();
}

Sequence::Sequence() : Tween(0.0f) {
    SetEase(Ease::Linear);
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    // A tween refused here is dropped without a message, and the calling method leaves the
    // sequence unchanged.
    if (!tween || tween->inSequence_ || tween.get() == this || !tween->IsActive()) return false;
    if (tween->loops_ < 0) {
        Log::Warning("tween: an endless tween in a sequence plays once");
        tween->loops_ = 1;
    }
    tween->inSequence_ = true;
    return true;
}

void Sequence::Place(float start, std::shared_ptr<Tween> tween) {
    duration_ = std::max(duration_, start + tween->GetFullDuration());
    // Stable by start time, so callbacks at one instant run in the order they were added.
    auto at = std::upper_bound(children_.begin(), children_.end(), start,
                               [](float s, const Child& c) { return s < c.start; });
    children_.insert(at, {start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return *this;
    // Taken before Place grows duration_, as Join needs the start and not the end. After appending
    // tweens of 1 s and 2 s it is 1 while duration_ is 3.
    lastStart_ = duration_;
    Place(duration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return *this;
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    if (!Adopt(tween)) return *this;
    Place(std::max(0.0f, time), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    // Zero length, so a callback at the end does not lengthen the sequence.
    auto call = CustomTween::Create(0.0f, nullptr, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
    return Insert(time, call);
}

void Sequence::Render(float eased, float) {
    float time = eased * duration_;
    // Copy: a callback may add to or kill parts of this sequence.
    std::vector<Child> children = children_;
    for (const Child& c : children) {
        // An earlier child's callback may have killed the sequence during this pass.
        if (!IsActive()) return;
        Tween& t = *c.tween;
        // A child marked completed is passed over until Rewind clears the mark.
        if (!t.IsActive() || t.completed_ || time < c.start) continue;
        if (t.LinkLost()) {
            t.Kill();
            continue;
        }
        t.Goto(time - c.start);
    }
}

void Sequence::Rewind() {
    // Latest start first, so the earliest child's Rewind runs last.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Tween& t = *it->tween;
        t.elapsed_ = 0.0f;
        t.completed_ = false;
        t.loopsReported_ = 0;
        t.Rewind();
    }
}

void Sequence::KillTarget(const void* target, bool complete) {
    Tween::KillTarget(target, complete);
    for (const Child& c : children_) c.tween->KillTarget(target, complete);
}

}  // namespace ks
