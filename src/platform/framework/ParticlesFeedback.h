#pragma once
#include "platform/core/Ref.h"
#include "platform/framework/FeedbackItem.h"

namespace ks {

class ParticleSystem;

// Moves a particle system to the feedback's position and plays it (a burst of `emitCount` when set).
class ParticlesFeedback : public FeedbackItem {
public:
    Ref<ParticleSystem> particles;
    int emitCount = 0;
    bool moveToPosition = true;

    void Play(Vec2 position) override;
    void Stop() override;
};

}  // namespace ks
