/*
 * Turns shapes in an element's local space into screen-space draw commands. Each draw method fades
 * the colour, maps the points through the element's matrix to the screen, cuts them to the clip
 * and hands the result to Push. The order, alpha and clip are state that UiFrame::Draw sets
 * beforehand, and they hold until changed.
 */
#include "platform/ui/UiPainter.h"

#include <cmath>

#include "platform/render/SortingLayers.h"
#include "platform/ui/UiClip.h"

namespace ks {

UiPainter::UiPainter(DrawList& list, Services services, float pixelsPerUnit, float screenHeight)
    : list_(list), services_(services), ppu_(pixelsPerUnit), screenHeight_(screenHeight) {}

void UiPainter::Push(DrawItem item) {
    list_.Add(DrawCommand{DrawSpace::Screen, SortingLayers::Ui, order, 0.0f, std::move(item)});
}

void UiPainter::DrawQuad(const UiMatrix& m, const UiRect& local, const std::string& sprite,
                         std::optional<PixelRect> source, Color color) {
    const Color c = Faded(color);
    if (c.a <= 0.0f || local.IsEmpty()) return;
    // Local y runs up, so this gives bottom-left, bottom-right, top-right, top-left, the order
    // ClipQuad expects.
    std::array<Vec2, 4> corners = {
        ToScreen(m.Apply(local.min)), ToScreen(m.Apply({local.max.x, local.min.y})),
        ToScreen(m.Apply(local.max)), ToScreen(m.Apply({local.min.x, local.max.y}))};
    if (clip) {
        // The size is looked up only for a clipped sprite without a source, where ClipQuad needs
        // it to turn the cut into image pixels.
        std::optional<Vec2> imageSize;
        if (!source && !sprite.empty())
            if (auto s = services_.sizes.Get(sprite))
                imageSize = Vec2(static_cast<float>(s->width), static_cast<float>(s->height));
        if (!UiClip::ClipQuad(corners, source, imageSize, *clip)) return;
    }
    QuadCommand q;
    q.sprite = sprite;
    q.corners = corners;
    q.source = source;
    q.tint = c;
    Push(std::move(q));
}

void UiPainter::DrawQuadCorners(const UiMatrix& m, const std::array<Vec2, 4>& local,
                                const std::string& sprite, Color color) {
    const Color c = Faded(color);
    if (c.a <= 0.0f) return;
    QuadCommand q;
    q.sprite = sprite;
    for (int i = 0; i < 4; ++i) q.corners[i] = ToScreen(m.Apply(local[i]));
    std::optional<PixelRect> source;
    // With neither a source nor an image size, ClipQuad cuts the corners alone and leaves source
    // empty.
    if (clip && !UiClip::ClipQuad(q.corners, source, std::nullopt, *clip)) return;
    q.tint = c;
    Push(std::move(q));
}

void UiPainter::DrawPolygon(const UiMatrix& m, const std::vector<Vec2>& local, Color color) {
    const Color c = Faded(color);
    if (c.a <= 0.0f || local.size() < 3) return;
    PolygonCommand p;
    p.color = c;
    p.points.reserve(local.size());
    for (const Vec2& v : local) p.points.push_back(ToScreen(m.Apply(v)));
    if (clip) p.points = UiClip::ClipPolygon(p.points, *clip);
    // Clipping can leave fewer than three points, so the count is checked again.
    if (p.points.size() < 3) return;
    Push(std::move(p));
}

void UiPainter::DrawTextLine(const UiMatrix& m, Vec2 anchor, const std::string& text, float lineBox,
                             Color color, bool bold, TextAlign align) {
    const Color c = Faded(color);
    if (c.a <= 0.0f || text.empty()) return;
    // Text stays upright; the element's vertical scale sizes it (punches, pops).
    const float scale = std::hypot(m.b, m.d);
    // The hypot of b and d is the length of the mapped y axis, which a rotation does not change. A
    // line box of 20 at scale 1.5 and 2 pixels per unit gives 60.
    const float size = lineBox * scale * ppu_;
    // Written as a negation so that a NaN size is dropped too.
    if (!(size >= 1.0f)) return;
    const Vec2 at = ToScreen(m.Apply(anchor));
    // Glyphs cannot be cut, so a line shows whole or not at all, by where its anchor falls.
    if (clip && !clip->Contains(at)) return;
    TextCommand t;
    t.text = text;
    t.position = at;
    t.size = size;
    t.color = c;
    t.align = align;
    t.bold = bold;
    Push(std::move(t));
}

}  // namespace ks
