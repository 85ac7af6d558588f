#pragma once
#include "platform/core/Color.h"

namespace ks {

// Something whose tint colour (alpha included) a clip can drive. Implemented by components; the clip
// animator finds it on the object a track names.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    // The tint, alpha included.
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace ks
