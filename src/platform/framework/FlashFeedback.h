#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/framework/FeedbackItem.h"

namespace ks {

class SpriteRenderer;

// Paints a sprite with a colour for a moment (the hurt flash), fading out over `duration`.
class FlashFeedback : public FeedbackItem {
public:
    Ref<SpriteRenderer> target;
    Color flashColor = Color::White();
    float duration = 0.1f;

    void Play(Vec2 position) override;
    void Stop() override;
    bool Step(float dt) override;

private:
    float left_ = 0.0f;
};

}  // namespace ks
