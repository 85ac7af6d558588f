/*
 * Turns a label's string into a laid-out block and draws it one styled run at a time. Both the
 * size query and Draw get their block from GetBlock, which parses and lays out only when its cache
 * entry no longer matches. Alignment and tint are applied while drawing, so changing them costs no
 * new layout.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

namespace ks {

// The width is stored as 0 when not wrapping, because it then has no effect and a resized
// rectangle should still hit the cache. Matches must compare the same fields by the same rule.
Text::CacheKey Text::Key(TextMeasurer& measurer, float ppu, float width) const {
    return {text, fontSize, lineSpacing, ppu, wrap ? width : 0.0f, color, bold, wrap, richText, &measurer};
}

bool Text::Matches(const CacheKey& key, TextMeasurer& measurer, float ppu, float width) const {
    // Field by field, so that a hit copies no string.
    return key.measurer == &measurer && key.pixelsPerUnit == ppu && key.width == (wrap ? width : 0.0f) &&
           key.wrap == wrap && key.fontSize == fontSize && key.lineSpacing == lineSpacing &&
           key.color == color && key.bold == bold && key.richText == richText && key.text == text;
}

// The returned reference points into the cache: a later call with the same wrap setting may
// overwrite the block.
const TextBlock& Text::GetBlock(TextMeasurer& measurer, float ppu, float width) {
    CacheEntry& entry = cache_[wrap ? 1 : 0];
    if (entry.valid && Matches(entry.key, measurer, ppu, width)) return entry.block;
    const std::vector<TextSpan> spans = richText ? RichText::Parse(text, fontSize, color, bold)
                                                 : RichText::Plain(text, fontSize, color, bold);
    TextLayoutSettings s;
    s.wrap = wrap;
    s.maxWidth = width;
    s.lineSpacing = lineSpacing;
    s.pixelsPerUnit = ppu;
    entry.block = TextLayout::Layout(spans, s, measurer);
    entry.key = Key(measurer, ppu, width);
    entry.valid = true;
    return entry.block;
}

std::optional<Vec2> Text::GetPreferredSize(UiPainter::Services& services, float ppu, float width) {
    const bool wrapped = wrap;
    // GetBlock reads the wrap member, so it is switched off for the width query and restored
    // before the height is measured. For a label that never wraps, the second call is a cache hit.
    wrap = false;
    const float w = GetBlock(services.measurer, ppu, 0).width;
    wrap = wrapped;
    const float h = GetBlock(services.measurer, ppu, width).height;
    return Vec2{w, h};
}

void Text::Draw(UiPainter& painter, const RectTransform& rect) {
    const UiRect r = rect.rect();
    const TextBlock& block = GetBlock(painter.services().measurer, painter.pixelsPerUnit(), r.width());
    const int a = static_cast<int>(alignment);
    // The anchors are listed in rows of three: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and
    // 7 / 3 = 2 gives 1 down.
    const float hFrac = (a % 3) * 0.5f, vFrac = (a / 3) * 0.5f;
    // Canvas y grows upwards while line tops are measured downwards, hence the subtractions. A
    // block 40 high in a rectangle 100 high starts 30 below its top when centred.
    const float top = r.max.y - (r.height() - block.height) * vFrac;
    const Color tint = stateTint;
    for (const TextLine& line : block.lines) {
        const float baseline = top - line.top - line.ascent;
        const float left = r.min.x + (r.width() - line.width) * hFrac;
        for (const PlacedRun& run : line.runs) {
            // Each run sits on the line's baseline whatever its size.
            const FontMetrics fm =
                painter.services().measurer.GetMetrics(run.size * painter.pixelsPerUnit(), run.bold);
            const float box = fm.lineHeight / painter.pixelsPerUnit();
            const float middle = baseline + fm.ascent / painter.pixelsPerUnit() - box * 0.5f;
            // The renderer picks the font from the command's size, so give it the exact em-based one.
            const float commandBox = run.size * kLineBoxPerEm;
            const bool alone = line.runs.size() == 1;
            // A line in one style is aligned by the renderer itself, so it lands right even where
            // the measurer and the font disagree a little.
            const TextAlign align = alone ? (hFrac == 0   ? TextAlign::Left
                                             : hFrac == 1 ? TextAlign::Right
                                                          : TextAlign::Center)
                                          : TextAlign::Left;
            const float x =
                alone ? r.min.x + (r.width() - line.width) * hFrac + line.width * hFrac : left + run.x;
            painter.DrawTextLine(rect.toCanvas(), {x, middle}, run.text, commandBox, run.color * tint,
                                 run.bold, align);
        }
    }
}

}  // namespace ks
