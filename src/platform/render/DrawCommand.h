#pragma once
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {

// Whether a command's coordinates are world units (through the list's view) or logical screen pixels.
enum class DrawSpace { World, Screen };

// A rectangle of an image in pixels, origin at the image's top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// An image (or a plain colour when `sprite` is empty) stretched over four corners given in the order
// bottom-left, bottom-right, top-right, top-left of the image as it is meant to be seen.
struct QuadCommand {
    std::string sprite;
    std::array<Vec2, 4> corners;
    std::optional<PixelRect> source;  // the whole image when empty
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    Color fill = Color::Clear();  // rgb painted over the image's opaque pixels, a = strength (hurt flash)
};

// A simple polygon (convex or not, either winding), filled or outlined.
struct PolygonCommand {
    std::vector<Vec2> points;
    Color color = Color::White();
    bool filled = true;
    float outlineWidth = 0.05f;
};

// Connected line segments of one width; `closed` joins the last point back to the first.
struct LineCommand {
    std::vector<Vec2> points;
    float width = 0.1f;
    Color color = Color::White();
    bool closed = false;
};

enum class TextAlign { Left, Center, Right };

// One or more lines of text. `position` is the anchor: the left end, the middle or the right end of the
// text (by `align`), at the vertical middle of the block. `size` is the line height.
struct TextCommand {
    std::string text;
    Vec2 position;
    float size = 0.5f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

// A light cut into the darkness: a disc, or a cone (a sector of the disc) when `cone` is set.
struct LightShape {
    Vec2 center;
    float radius = 3.0f;
    float intensity = 1.0f;  // 1 clears the darkness at the centre, 0 does nothing
    float softness = 0.3f;   // outer fraction of the radius (and of a cone's half angle) that fades out
    bool cone = false;
    float direction = 0.0f;  // degrees, 0 along +x (world) or along the screen's +x
    float angle = 60.0f;     // full opening of a cone in degrees
    // Colour the light casts on what it lights; `tint.a` its strength (0 leaves the lit area clear).
    Color tint{1, 1, 1, 0};
};

// The darkness of a night level: `color` over the whole view, `color.a` its strength, with lights cut in.
struct DarknessCommand {
    Color color{0.02f, 0.03f, 0.1f, 0.85f};
    std::vector<LightShape> lights;
};

using DrawItem = std::variant<QuadCommand, PolygonCommand, LineCommand, TextCommand, DarknessCommand>;

// One entry of a draw list with its sort key: sorting layer, then order in layer, then depth (lower
// depth draws first); entries with equal keys keep the order in which they were added.
struct DrawCommand {
    DrawSpace space = DrawSpace::World;
    int layer = 0;
    int order = 0;
    float depth = 0.0f;
    DrawItem item;
};

}  // namespace ks
