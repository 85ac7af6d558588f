/*
 * Splits label markup into styled spans in one pass. Run cuts the text at each '<'; Apply turns a
 * known tag into a change of the open-tag list, Restyle derives the current style from that list,
 * and Emit adds literal text in that style. A tag that Apply turns down goes to Emit as ordinary
 * text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace ks {
namespace {

struct Style {
    float size;
    Color color;
    bool bold;
};

struct NamedColor {
    const char* name;
    Color color;
};
// Names here must be lower case, because ParseColor lowers only its input.
constexpr NamedColor kNames[] = {
    {"white", Color::FromBytes(255, 255, 255)}, {"black", Color::FromBytes(0, 0, 0)},
    {"red", Color::FromBytes(255, 0, 0)},       {"green", Color::FromBytes(0, 255, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},      {"yellow", Color::FromBytes(255, 235, 4)},
    {"orange", Color::FromBytes(255, 128, 0)},  {"purple", Color::FromBytes(160, 32, 240)},
    {"grey", Color::FromBytes(128, 128, 128)},  {"gray", Color::FromBytes(128, 128, 128)},
    {"cyan", Color::FromBytes(0, 255, 255)},    {"magenta", Color::FromBytes(255, 0, 255)},
    {"lime", Color::FromBytes(191, 255, 0)},    {"brown", Color::FromBytes(165, 42, 42)},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The whole string has to be one finite number above 0: 12px, 0, -5, inf and an empty string give
// nothing.
std::optional<float> ParseNumber(std::string_view s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

enum class TagKind { Size, Color, Bold };

// An opened tag; the current style is the label's own style with every open tag applied in order.
struct OpenTag {
    TagKind kind;
    // In units, with a percentage already worked out; it counts for Size tags only.
    float size = 0;
    Color color;
};

class Parser {
public:
    Parser(float size, Color color, bool bold) : base_{size, color, bold}, style_(base_) {}

    std::vector<TextSpan> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Searching from i + 1 takes at least one character, so a '<' that opens no tag cannot
            // stall the loop. When a stray '<' pairs with the '>' of a later tag, only the text
            // before that tag is emitted, and the tag then gets its own try.
            const size_t next = text.find('<', i + 1);
            const size_t end = next == std::string_view::npos ? text.size() : next;
            Emit(text.substr(i, end - i));
            i = end;
        }
        // Leaves the parser without its spans, so one parser serves one text.
        return std::move(spans_);
    }

private:
    // Applies a tag body (between < and >); false when it is not a tag this markup knows.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open({TagKind::Bold, 0, Color()});
        if (tag == "/b") return Close(TagKind::Bold);
        if (tag == "/size") return Close(TagKind::Size);
        if (tag == "/color") return Close(TagKind::Color);
        if (tag.starts_with("size=")) {
            std::string_view v = tag.substr(5);
            const bool percent = v.ends_with('%');
            if (percent) v.remove_suffix(1);
            const auto n = ParseNumber(v);
            if (!n) return false;
            // Percentages refer to the label's size, not to an enclosing size tag: with a base of
            // 40, 50% is 20 even inside a size of 80.
            return Open({TagKind::Size, percent ? base_.size * *n / 100.0f : *n, Color()});
        }
        std::optional<Color> c;
        if (tag.starts_with("color="))
            c = RichText::ParseColor(tag.substr(6));
        else if (tag.starts_with('#'))
            c = RichText::ParseColor(tag);
        if (!c) return false;
        return Open({TagKind::Color, 0, *c});
    }
    bool Open(OpenTag tag) {
        open_.push_back(tag);
        Restyle();
        return true;
    }
    // Closes the latest open tag of its kind, wherever it stands among the others.
    bool Close(TagKind kind) {
        // Searches from the newest tag back. If bold was opened before a size, closing bold
        // removes the earlier entry and the size stays in force.
        for (size_t i = open_.size(); i-- > 0;)
            if (open_[i].kind == kind) {
                open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
                Restyle();
                return true;
            }
        return false;
    }
    void Restyle() {
        // Rebuilt from the label's style because a tag may close in the middle of the list. After
        // red and then blue, closing blue brings red back, and with two bold tags open, closing
        // one leaves the text bold.
        style_ = base_;
        for (const OpenTag& t : open_) {
            if (t.kind == TagKind::Size) style_.size = t.size;
            if (t.kind == TagKind::Color) style_.color = t.color;
            if (t.kind == TagKind::Bold) style_.bold = true;
        }
    }
    void Emit(std::string_view s) {
        // A rejected tag cuts plain text into pieces; merging them here makes 'a < b' a single
        // span again.
        if (!spans_.empty()) {
            TextSpan& last = spans_.back();
            if (last.size == style_.size && last.color == style_.color && last.bold == style_.bold) {
                last.text += s;
                return;
            }
        }
        spans_.push_back({std::string(s), style_.size, style_.color, style_.bold});
    }

    // Declared before style_, whose initialiser copies it.
    Style base_;
    Style style_;
    std::vector<OpenTag> open_;
    std::vector<TextSpan> spans_;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    if (v.starts_with('#')) {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha stays 255 when only six digits are given: #FF8000 becomes 255, 128, 0, 255.
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const NamedColor& n : kNames) {
        std::string_view name = n.name;
        if (name.size() != v.size()) continue;
        bool same = true;
        // The cast is needed because std::tolower is undefined for negative char values other than
        // EOF.
        for (size_t i = 0; i < v.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(v[i])) == name[i];
        if (same) return n.color;
    }
    return std::nullopt;
}

std::vector<TextSpan> RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool baseBold) {
    return Parser(baseSize, baseColor, baseBold).Run(text);
}

std::vector<TextSpan> RichText::Plain(std::string_view text, float baseSize, Color baseColor, bool baseBold) {
    if (text.empty()) return {};
    return {TextSpan{std::string(text), baseSize, baseColor, baseBold}};
}

}  // namespace ks
