#pragma once
#include <optional>
#include <string>

#include "platform/ui/SliceTable.h"
#include "platform/ui/UiPainter.h"

namespace ks {

// The pieces an image is drawn from: nine slices, part-rectangles of a fill, and the strips that make
// up a radial fill of a picture (the draw list stretches images only over whole rectangles).
class ImageMesh {
public:
    // Nine quads over `r`; borders shrink evenly when the rectangle is smaller than they are.
    static void DrawSliced(UiPainter& p, const UiMatrix& m, const UiRect& r, const std::string& sprite,
                           const SliceBorders& b, float borderScale, Color color);
    // The part of `r` (and of the image) a horizontal or vertical fill shows.
    static UiRect FillRect(const UiRect& r, float amount, bool vertical, bool fromEnd);
    // The same part as a source rectangle of an image of `imageSize` pixels.
    static PixelRect FillSource(Vec2 imageSize, float amount, bool vertical, bool fromEnd);
    // A pie of `amount` of a full turn, starting at `startDegrees` (0 along +x, counter-clockwise),
    // sweeping clockwise when `clockwise`. A picture is drawn as thin strips; a plain colour as one polygon.
    static void DrawRadial(UiPainter& p, const UiMatrix& m, const UiRect& r, const std::string& sprite,
                           std::optional<Vec2> imageSize, float amount, float startDegrees, bool clockwise,
                           Color color);
    // Whether the direction `degrees` lies within the swept part of a pie.
    static bool InSweep(float degrees, float startDegrees, float amount, bool clockwise);
};

}  // namespace ks
