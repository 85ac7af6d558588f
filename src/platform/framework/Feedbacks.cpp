/*
 * Runs each effect through a small cycle: playing starts an item at once or arms its countdown,
 * and Update takes it from pending to running until its Step returns false. Items are initialised
 * on the first play if that has not happened yet.
 */
#include "platform/framework/Feedbacks.h"

#include "platform/core/Engine.h"

namespace ks {

void Feedbacks::Initialization() {
    initialized_ = true;
    for (Slot& s : items_) s.item->Initialization(*this);
}

void Feedbacks::PlayFeedbacks() {
    PlayFeedbacks(transform().position());
}

void Feedbacks::PlayFeedbacks(Vec2 position) {
    if (!initialized_) Initialization();
    position_ = position;
    for (Slot& s : items_) {
        if (s.item->delay > 0.0f) {
            s.pending = true;
            s.wait = s.item->delay;
            continue;
        }
        s.pending = false;
        s.item->Play(position);
        s.running = true;
    }
}

void Feedbacks::StopFeedbacks() {
    for (Slot& s : items_) {
        // A pending item may never have played, so an item's Stop must cope with that.
        if (s.running || s.pending) s.item->Stop();
        s.running = s.pending = false;
    }
}

bool Feedbacks::IsPlaying() const {
    for (const Slot& s : items_)
        if (s.running || s.pending) return true;
    return false;
}

void Feedbacks::Update() {
    const float dt = engine().time().deltaTime;
    for (size_t i = 0; i < items_.size(); ++i) {
        Slot& s = items_[i];
        if (s.pending) {
            s.wait -= dt;
            // With a delay of 0.1 and frames of 0.04, the wait goes 0.06, 0.02, -0.02: the item
            // starts on the third frame and is stepped in that same frame.
            if (s.wait > 0.0f) continue;
            s.pending = false;
            s.item->Play(position_);
            s.running = true;
        }
        if (s.running) s.running = s.item->Step(dt);
    }
}

}  // namespace ks
