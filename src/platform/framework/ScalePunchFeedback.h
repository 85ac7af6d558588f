#pragma once
#include "platform/core/Ref.h"
#include "platform/framework/FeedbackItem.h"

namespace ks {

class GameObject;

// Swells an object's scale by `punch` and springs it back over `duration`.
class ScalePunchFeedback : public FeedbackItem {
public:
    Ref<GameObject> target;
    Vec2 punch{0.2f, 0.2f};
    float duration = 0.2f;

    void Play(Vec2 position) override;
    void Stop() override;
    bool Step(float dt) override;

private:
    Vec2 rest_{1.0f, 1.0f};
    float elapsed_ = 0.0f;
    bool running_ = false;
};

}  // namespace ks
