#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace ks {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label: UTF-8 text, optionally with the game's rich-text tags, drawn in the element's rectangle.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    // Font size in canvas units (the letters' em size; lines are a little taller).
    float fontSize = 40.0f;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Breaks lines at spaces to fit the rectangle's width; otherwise lines run on.
    bool wrap = true;
    // Reads <size>, <color> and <b> tags (RichText); off shows the tags as typed.
    bool richText = true;
    float lineSpacing = 1.0f;

    void SetText(std::string value) { text = std::move(value); }

    // The laid-out block for a width, measured as it will be drawn (cached until something changes).
    const TextBlock& GetBlock(TextMeasurer& measurer, float pixelsPerUnit, float width);

    void Draw(UiPainter& painter, const RectTransform& rect) override;
    // Width of the longest line without wrapping, height of the block wrapped to `width`.
    std::optional<Vec2> GetPreferredSize(UiPainter::Services& services, float pixelsPerUnit,
                                         float width) override;

private:
    struct CacheKey {
        std::string text;
        float fontSize, lineSpacing, pixelsPerUnit, width;
        Color color;
        bool bold, wrap, richText;
        TextMeasurer* measurer;
    };
    struct CacheEntry {
        CacheKey key{};
        TextBlock block;
        bool valid = false;
    };
    CacheKey Key(TextMeasurer& measurer, float pixelsPerUnit, float width) const;
    bool Matches(const CacheKey& key, TextMeasurer& measurer, float pixelsPerUnit, float width) const;

    // A wrapping label is measured unwrapped (its preferred width) and laid out wrapped (its height and
    // its drawing) every frame: one entry for each, so neither throws the other out.
    CacheEntry cache_[2];
};

}  // namespace ks
