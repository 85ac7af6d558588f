/*
 * Holds the settings for a shake request that camera controllers on the same channel answer.
 */
#pragma once
#include "platform/framework/FeedbackItem.h"

namespace ks {

class EventBus;

// Raises a CameraShakeEvent.
class CameraShakeFeedback : public FeedbackItem {
public:
    float duration = 0.2f;
    float amplitude = 0.5f;
    float frequency = 5.0f;
    int channel = 0;

    void Initialization(Feedbacks& owner) override;
    void Play(Vec2 position) override;

private:
    // Not owned; null until Initialization.
    EventBus* bus_ = nullptr;
};

}  // namespace ks
