#include "platform/framework/ScalePunchFeedback.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace ks {

void ScalePunchFeedback::Play(Vec2 /*position*/) {
    GameObject* t = target.Get();
    if (!t) return;
    if (!running_) rest_ = t->transform().localScale();
    elapsed_ = 0.0f;
    running_ = true;
}

void ScalePunchFeedback::Stop() {
    if (GameObject* t = target.Get(); t && running_) t->transform().SetLocalScale(rest_);
    running_ = false;
}

// A swell that rises and falls once (half a sine), back to the rest scale at the end.
bool ScalePunchFeedback::Step(float dt) {
    GameObject* t = target.Get();
    if (!t || !running_) return running_ = false;
    elapsed_ += dt;
    if (duration <= 0.0f || elapsed_ >= duration) {
        Stop();
        return false;
    }
    const float k = std::sin(elapsed_ / duration * 3.14159265f);
    t->transform().SetLocalScale({rest_.x + punch.x * k, rest_.y + punch.y * k});
    return true;
}

}  // namespace ks
