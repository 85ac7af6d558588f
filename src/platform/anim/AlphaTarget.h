#pragma once

namespace ks {

// Something whose opacity a clip can drive: an interface image, an opacity group, a world sprite.
// Implemented by components; the clip animator finds it on the object a track names.
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    // Opacity in [0, 1] (values outside are passed on as given; a clip may overshoot).
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace ks
