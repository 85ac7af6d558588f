#pragma once
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

namespace ks {

// A piece of one line in one style, `x` from the line's left end, sizes in canvas units.
struct PlacedRun {
    std::string text;
    float x = 0;
    float width = 0;
    float size = 0;
    Color color;
    bool bold = false;
};

// One laid-out line: its runs, its width (trailing spaces left out), its height and baseline
// (`ascent` below the line's top), and its top measured down from the top of the block.
struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
    float ascent = 0;
    float top = 0;
};

// A laid-out block of text.
struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;   // of the widest line
    float height = 0;  // of all lines
};

// How to lay text out. Canvas units; `pixelsPerUnit` turns them into the pixels the font is measured
// at, so that text measures as drawn on screen.
struct TextLayoutSettings {
    bool wrap = false;
    float maxWidth = 0;  // the wrapping width (when wrap is set)
    float lineSpacing = 1.0f;
    float pixelsPerUnit = 1.0f;
};

// Breaks styled spans into lines: at line breaks, and with wrapping at spaces, splitting a word only
// when it is wider than a whole line. Spaces at the end of a wrapped line do not count to its width.
class TextLayout {
public:
    static TextBlock Layout(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                            TextMeasurer& measurer);
};

}  // namespace ks
