/*
 * Sets a sprite's fill to full strength, then lowers it in step with the time left.
 */
#include "platform/framework/FlashFeedback.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"

namespace ks {

void FlashFeedback::Play(Vec2 /*position*/) {
    SpriteRenderer* r = target.Get();
    if (!r) return;
    left_ = duration;
    r->fillColor = flashColor;
    r->fillPhase = 1.0f;
}

void FlashFeedback::Stop() {
    left_ = 0.0f;
    if (SpriteRenderer* r = target.Get()) r->fillPhase = 0.0f;
}

bool FlashFeedback::Step(float dt) {
    SpriteRenderer* r = target.Get();
    if (!r || left_ <= 0.0f) return false;
    left_ -= dt;
    // With a duration of 0.1 and 0.04 left, the phase is 0.4; a zero duration skips the division.
    r->fillPhase = duration > 0.0f ? std::clamp(left_ / duration, 0.0f, 1.0f) : 0.0f;
    return left_ > 0.0f;
}

}  // namespace ks
