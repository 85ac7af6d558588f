#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace ks {

// How an image covers its rectangle.
enum class ImageType {
    Simple,  // stretched over the rectangle
    Sliced,  // nine-slice: corners keep their size (borders from ui/slices.json)
    Filled,  // only the part given by the fill amount shows (bars, cooldowns, timers)
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left/Right; vertical: Bottom/Top; radial: the direction of the
// edge the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite (or a plain colour when `sprite` is empty) drawn in the element's rectangle.
class Image : public Graphic {
public:
    // Sprite name: "ui/button_green", "icons/gun_100".
    std::string sprite;
    // Shown instead of `sprite` while set (a button's pressed sprite).
    std::string overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    // 0 shows nothing, 1 everything; used by Filled images and by sliced bars.
    float fillAmount = 1.0f;
    // Radial fills sweep clockwise on screen when true.
    bool fillClockwise = true;
    // Keeps the sprite's proportions inside the rectangle (Simple and Filled).
    bool preserveAspect = false;
    // Canvas units per image pixel of nine-slice borders.
    float sliceScale = 1.0f;

    // Changes the sprite (keeps the rectangle).
    void SetSprite(std::string name) { sprite = std::move(name); }
    // Sizes the rectangle to the sprite's pixel size; false when the sprite's size is unknown.
    bool SetNativeSize();
    // The sprite's pixel size, or empty when unknown.
    std::optional<Vec2> GetNativeSize() const;

    void Draw(UiPainter& painter, const RectTransform& rect) override;
    std::optional<Vec2> GetPreferredSize(UiPainter::Services& services, float pixelsPerUnit,
                                         float width) override;

private:
    const std::string& Shown() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    UiRect FittedRect(UiPainter& painter, const UiRect& r) const;
    void DrawFilled(UiPainter& painter, const RectTransform& rect, const UiRect& r);
};

}  // namespace ks
