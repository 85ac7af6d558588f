#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/ui/UiRect.h"

namespace ks {

// Cutting screen-space shapes to a mask rectangle (screen pixels, y down), since the draw list has no
// clip of its own. Rectangles upright on screen are cut exactly, image and all; turned ones are kept
// whole when they touch the mask and dropped when they lie outside it.
class UiClip {
public:
    // Cuts a quad (corners bottom-left, bottom-right, top-right, top-left as seen) with its image's
    // source rectangle (`imageSize` is needed when `source` is empty and the quad shows an image).
    // False when nothing of it is left.
    static bool ClipQuad(std::array<Vec2, 4>& corners, std::optional<PixelRect>& source,
                         std::optional<Vec2> imageSize, const UiRect& clip);
    // Cuts a simple polygon to the rectangle (Sutherland-Hodgman); fewer than 3 points when nothing is left.
    static std::vector<Vec2> ClipPolygon(const std::vector<Vec2>& points, const UiRect& clip);
};

}  // namespace ks
