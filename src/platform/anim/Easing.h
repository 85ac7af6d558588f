#pragma once

namespace ks {

// Shapes of a tween's progress. In: slow start; Out: slow end; InOut: both. Back overshoots,
// Elastic wobbles and Bounce bounces at the end it names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1 for every ease (Back and Elastic may leave
// [0, 1] in between). t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace ks
