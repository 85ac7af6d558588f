#pragma once

namespace ks {

// A subsystem the engine steps each frame (physics, input, tweens, particles, audio...).
// Hooks run in the frame order: PreFrame, FixedStep (before the fixed updates), Animate (after the
// routines), LateFrame (after late updates, before destroyed objects are freed).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PreFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    // Runs after all fixed updates of a step (trigger delivery, for instance).
    virtual void AfterFixedStep(float /*dt*/) {}
    virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}
    virtual void LateFrame() {}
    // The loaded scene is about to be discarded.
    virtual void SceneUnloading() {}
};

}  // namespace ks
