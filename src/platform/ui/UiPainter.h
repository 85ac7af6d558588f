#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteSizes.h"
#include "platform/ui/SliceTable.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiMatrix.h"
#include "platform/ui/UiRect.h"

namespace ks {

// What interface elements draw with: turns canvas-space shapes into screen-space draw commands on
// the interface sorting layer, applying the current canvas order, inherited opacity and mask.
class UiPainter {
public:
    // The shared helpers elements need while drawing and measuring.
    struct Services {
        TextMeasurer& measurer;
        SliceTable& slices;
        SpriteSizes& sizes;
    };

    // `pixelsPerUnit` screen pixels per canvas unit; canvas y runs up from the screen's bottom edge.
    UiPainter(DrawList& list, Services services, float pixelsPerUnit, float screenHeight);

    // Canvas order of the commands drawn next.
    int order = 0;
    // Opacity multiplied into every colour drawn next.
    float alpha = 1.0f;
    // Screen-space mask for the commands drawn next, or none.
    std::optional<UiRect> clip;

    // A canvas point on screen.
    Vec2 ToScreen(Vec2 canvas) const { return {canvas.x * ppu_, screenHeight_ - canvas.y * ppu_}; }
    float pixelsPerUnit() const { return ppu_; }
    Services& services() { return services_; }

    // An image (or a plain colour for an empty sprite) over a local rectangle mapped by `m`.
    void DrawQuad(const UiMatrix& m, const UiRect& local, const std::string& sprite,
                  std::optional<PixelRect> source, Color color);
    // An image stretched over four local corners (bottom-left, bottom-right, top-right, top-left).
    void DrawQuadCorners(const UiMatrix& m, const std::array<Vec2, 4>& local, const std::string& sprite,
                         Color color);
    // A filled polygon of local points mapped by `m`.
    void DrawPolygon(const UiMatrix& m, const std::vector<Vec2>& local, Color color);
    // One line of plain text whose left end sits at `leftMiddle` (local, vertical middle of its line
    // box of height `lineBox`). Centred and right-aligned text gives its middle or right end instead.
    void DrawTextLine(const UiMatrix& m, Vec2 anchor, const std::string& text, float lineBox, Color color,
                      bool bold, TextAlign align);

private:
    Color Faded(Color c) const { return c.WithAlpha(c.a * alpha); }
    void Push(DrawItem item);

    DrawList& list_;
    Services services_;
    float ppu_;
    float screenHeight_;
};

}  // namespace ks
