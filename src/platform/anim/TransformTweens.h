#pragma once
#include <memory>

#include "platform/anim/TweenManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"

namespace ks {

// Ready-made tweens of an object's transform. Each one has the object as its target (so
// KillByTarget(&object) stops them) and is linked to it: it stops silently once the object is
// destroyed. They are added to `tweens` and start on its next step.
class TransformTweens {
public:
    // World or local position to `end`.
    static std::shared_ptr<ValueTween<Vec2>> Move(TweenManager& tweens, GameObject& object, Vec2 end,
                                                  float duration);
    static std::shared_ptr<ValueTween<Vec2>> LocalMove(TweenManager& tweens, GameObject& object, Vec2 end,
                                                       float duration);
    // Local scale to `end`.
    static std::shared_ptr<ValueTween<Vec2>> Scale(TweenManager& tweens, GameObject& object, Vec2 end,
                                                   float duration);
    // World or local rotation to `degrees` (not wrapped: 0 to 360 turns once around).
    static std::shared_ptr<ValueTween<float>> Rotate(TweenManager& tweens, GameObject& object, float degrees,
                                                     float duration);
    static std::shared_ptr<ValueTween<float>> LocalRotate(TweenManager& tweens, GameObject& object,
                                                          float degrees, float duration);
    // Swells the local scale by `punch` and springs back to where it was. `vibrato` extra swings
    // (0: one swell), `elasticity` in [0, 1] how far each swing goes below the rest size.
    static std::shared_ptr<CustomTween> PunchScale(TweenManager& tweens, GameObject& object, Vec2 punch,
                                                   float duration, int vibrato = 10, float elasticity = 1.0f);
    // Moves in world space to `end` in `jumps` hops of height `power` (along +y).
    static std::shared_ptr<CustomTween> Jump(TweenManager& tweens, GameObject& object, Vec2 end, float power,
                                             int jumps, float duration);
};

}  // namespace ks
