#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace ks {

// A stretch of text in one style. `text` may hold line breaks.
struct TextSpan {
    std::string text;
    float size = 0;
    Color color;
    bool bold = false;
    bool operator==(const TextSpan&) const = default;
};

// The markup of the game's labels: <size=N> (units) or <size=N%> (of the label's size) with </size>,
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> or the short <#RRGGBB> with </color>, and <b></b>.
// Tags nest. Anything that is not a well-formed tag, and a closing tag with nothing open, stays in
// the text as written, so a typo shows on screen rather than eating words.
class RichText {
public:
    // Splits marked-up text into spans, starting from the label's own size, colour and weight.
    // Neighbouring spans of the same style are merged; empty spans are left out.
    static std::vector<TextSpan> Parse(std::string_view text, float baseSize, Color baseColor, bool baseBold);
    // The same text without markup interpretation: one span.
    static std::vector<TextSpan> Plain(std::string_view text, float baseSize, Color baseColor, bool baseBold);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "yellow"...); empty when not a colour.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace ks
