/*
 * Turns an image's settings into painter calls. Draw fits the rectangle to the sprite's
 * proportions if asked, then branches on the type, leaving the geometry of slices and fills to
 * ImageMesh. Sizing and fitting read `sprite`, while the drawing reads Shown(), so an override
 * sprite changes the picture without changing the rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/core/Engine.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ks {
namespace {

std::optional<Vec2> SizeOf(SpriteSizes& sizes, const std::string& sprite) {
    if (sprite.empty()) return std::nullopt;
    const auto s = sizes.Get(sprite);
    if (!s) return std::nullopt;
    return Vec2(static_cast<float>(s->width), static_cast<float>(s->height));
}

// Radial fills start from the middle of the named edge.
float StartAngle(FillOrigin o) {
    // Degrees run counter-clockwise from +x with y up; Bottom takes the default case.
    switch (o) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
        default:
            return -90.0f;
    }
}

}  // namespace

std::optional<Vec2> Image::GetNativeSize() const {
    return SizeOf(UISystem::Get(engine()).sizes(), sprite);
}

bool Image::SetNativeSize() {
    const auto size = GetNativeSize();
    RectTransform* rt = RectTransform::Of(gameObject());
    // On failure the rectangle keeps its size.
    if (!size || !rt) return false;
    rt->SetSize(*size);
    return true;
}

std::optional<Vec2> Image::GetPreferredSize(UiPainter::Services& services, float, float) {
    // A sliced image stretches to whatever size it gets, so the element's own size stands.
    if (type == ImageType::Sliced) return std::nullopt;
    return SizeOf(services.sizes, sprite);
}

UiRect Image::FittedRect(UiPainter& painter, const UiRect& r) const {
    if (!preserveAspect || type == ImageType::Sliced) return r;
    const auto size = SizeOf(painter.services().sizes, sprite);
    if (!size || size->x <= 0 || size->y <= 0 || r.IsEmpty()) return r;
    // The smaller ratio makes both sides fit: a 200x100 sprite in a 100x100 rectangle gets
    // min(0.5, 1) = 0.5 and is drawn 100x50, centred.
    const float s = std::min(r.width() / size->x, r.height() / size->y);
    const Vec2 half = *size * (s * 0.5f);
    const Vec2 c = r.center();
    return {c - half, c + half};
}

void Image::Draw(UiPainter& painter, const RectTransform& rect) {
    const std::string& shown = Shown();
    const Color tint = GetDrawColor();
    const UiRect r = FittedRect(painter, rect.rect());
    const UiMatrix& m = rect.toCanvas();
    if (type == ImageType::Sliced) {
        // A sprite with no borders on record is stretched as one quad further down.
        const auto borders = shown.empty() ? std::nullopt : painter.services().slices.Get(shown);
        // A sliced bar shows its fill by narrowing, keeping its rounded ends.
        const UiRect part =
            fillAmount < 1.0f
                ? ImageMesh::FillRect(r, fillAmount, fillMethod == FillMethod::Vertical,
                                      fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top)
                : r;
        if (part.IsEmpty()) return;
        if (borders)
            ImageMesh::DrawSliced(painter, m, part, shown, *borders, sliceScale, tint);
        else
            painter.DrawQuad(m, part, shown, std::nullopt, tint);
        return;
    }
    if (type == ImageType::Filled) {
        DrawFilled(painter, rect, r);
        return;
    }
    painter.DrawQuad(m, r, shown, std::nullopt, tint);
}

void Image::DrawFilled(UiPainter& painter, const RectTransform& rect, const UiRect& r) {
    const std::string& shown = Shown();
    const Color tint = GetDrawColor();
    const UiMatrix& m = rect.toCanvas();
    // Measured on the shown sprite, because the source pixels are cut from that picture.
    const auto size = SizeOf(painter.services().sizes, shown);
    // Amounts of 0 and 1 are handled inside DrawRadial, so this branch comes before the zero
    // check.
    if (fillMethod == FillMethod::Radial360) {
        ImageMesh::DrawRadial(painter, m, r, shown, size, fillAmount, StartAngle(fillOrigin), fillClockwise,
                              tint);
        return;
    }
    if (fillAmount <= 0.0f) return;
    const bool vertical = fillMethod == FillMethod::Vertical;
    // Any other origin counts as the left or bottom edge, so a vertical fill left at the default
    // Left rises from the bottom.
    const bool fromEnd = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
    const UiRect part = ImageMesh::FillRect(r, fillAmount, vertical, fromEnd);
    std::optional<PixelRect> src;
    // A plain colour has no size, so `src` stays empty and the narrowed quad alone shows the fill.
    if (size) src = ImageMesh::FillSource(*size, fillAmount, vertical, fromEnd);
    // A small amount can round to no pixels: 1% of a 40 pixel wide image is 0.4, which gives 0.
    if (src && (src->w <= 0 || src->h <= 0)) return;
    painter.DrawQuad(m, part, shown, src, tint);
}

}  // namespace ks
