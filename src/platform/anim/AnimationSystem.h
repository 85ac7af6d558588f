#pragma once
#include "platform/core/EngineSystem.h"

namespace ks {

class Engine;

// Steps the scene's clip animators (on game or real time, as each asks) and then its skeleton
// renderers (on game time) once a frame, in the Animate phase. Only live (active and enabled)
// components move; one destroyed or disabled by an earlier one's callback is skipped.
class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}

    void Animate(float dt, float unscaledDt) override;

private:
    Engine& engine_;
};

}  // namespace ks
