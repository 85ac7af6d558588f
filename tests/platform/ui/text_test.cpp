/*
 * Follows text from tagged source to laid-out lines: RichText splits it into styled spans,
 * TextLayout wraps those into lines of placed runs using a measurer's widths, and Text keeps the
 * outcome for later frames. Utf8 decoding is checked on its own with whole and broken input.
 * FallbackTextMeasurer supplies the widths, so expectations are worked from the same measurer or
 * as ratios and not from fixed pixel values. The cache test wraps it in WatchedMeasurer to see
 * whether a frame measured anything.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/SpriteSizes.h"
#include "platform/ui/FallbackTextMeasurer.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SliceTable.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace ks {
namespace {

const Color kWhite = Color::White();
const Color kCyan = Color::FromBytes(0x98, 0xF2, 0xFF);

struct ParseCase {
    const char* input;
    std::vector<TextSpan> expected;
};

TEST(RichText, ParsesTheGamesTags) {
    const Color red = Color::FromBytes(255, 0, 0);
    // Each span holds text, size, colour and boldness, starting from size 40 in white. Percentages
    // are taken from that base and not from the size in force: 80% inside 120% gives 0.8 x 40 =
    // 32, not 0.8 x 48. A size left open lasts to the end of the text, even when a colour closes
    // in between. Text without characters gives no spans.
    const ParseCase cases[] = {
        {"plain", {{"plain", 40, kWhite, false}}},
        {"<size=120%>Gun\n<#98F2FF><size=80%>Damage : 5</color>",
         {{"Gun\n", 48, kWhite, false}, {"Damage : 5", 32, kCyan, false}}},
        {"<#98F2FF><size=80%>Armor</color> + 5%",
         {{"Armor", 32, kCyan, false}, {" + 5%", 32, kWhite, false}}},
        {"<color=red>A</color>B", {{"A", 40, red, false}, {"B", 40, kWhite, false}}},
        {"<color=#98F2FFFF>x</color>", {{"x", 40, kCyan, false}}},
        {"<size=20>s</size>b", {{"s", 20, kWhite, false}, {"b", 40, kWhite, false}}},
        {"<b>bold</b>", {{"bold", 40, kWhite, true}}},
        // closing a colour under an open size keeps the size
        {"<size=50%><color=red>a</color>b</size>", {{"a", 20, red, false}, {"b", 20, kWhite, false}}},
        // nothing well-formed: kept as written
        {"<size=big>x", {{"<size=big>x", 40, kWhite, false}}},
        {"<color=nope>x", {{"<color=nope>x", 40, kWhite, false}}},
        {"a</color>b", {{"a</color>b", 40, kWhite, false}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", 40, kWhite, false}}},
        {"<#12345>x", {{"<#12345>x", 40, kWhite, false}}},
        {"tail <", {{"tail <", 40, kWhite, false}}},
        {"", {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RichText::Parse(c.input, 40, kWhite, false), c.expected);
    }
}

TEST(Utf8, DecodesAndReplacesBrokenBytes) {
    // The hex escape ends at the s because s is not a hex digit. A letter from a to f placed there
    // would be read as part of the escape.
    const std::string text = "It\xE2\x80\x99s";  // It’s
    size_t pos = 2;
    EXPECT_EQ(Utf8::Next(text, pos), U'\u2019');
    // The apostrophe takes three bytes, so the position moves from 2 to 5, while Length counts it
    // as one of four characters.
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(Utf8::Length(text), 4u);
    const std::string broken = "a\xE2\x80";  // cut short
    // Each stray byte counts as one character of its own: the a, then two replacements. Decoding
    // therefore moves on past bad input instead of swallowing what follows.
    EXPECT_EQ(Utf8::Length(broken), 3u);
    pos = 1;
    EXPECT_EQ(Utf8::Next(broken, pos), 0xFFFDu);
    EXPECT_EQ(Utf8::Length("\xC0\xAF"), 2u);  // an over-long slash is two bad bytes
}

// Parses at size 40 in white and lays the result out in one call. The width still has to be given
// when wrap is false.
TextBlock Lay(const std::string& text, float width, bool wrap = true) {
    FallbackTextMeasurer m;
    TextLayoutSettings s;
    s.wrap = wrap;
    s.maxWidth = width;
    return TextLayout::Layout(RichText::Parse(text, 40, kWhite, false), s, m);
}

// Joins the runs of each line, so line breaks can be checked without regard to how styles split
// the text.
std::vector<std::string> LineTexts(const TextBlock& b) {
    std::vector<std::string> out;
    for (const TextLine& l : b.lines) {
        std::string t;
        for (const PlacedRun& r : l.runs) t += r.text;
        out.push_back(t);
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndKeepsApostrophes) {
    FallbackTextMeasurer m;
    const float word = m.MeasureWidth("Don\xE2\x80\x99t", 40, false);
    const float space = m.MeasureWidth(" ", 40, false);
    // Room for two words on a line but not three.
    const TextBlock b = Lay("Don\xE2\x80\x99t Don\xE2\x80\x99t Don\xE2\x80\x99t", word * 2 + space * 2);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_EQ(LineTexts(b)[0], "Don\xE2\x80\x99t Don\xE2\x80\x99t");
    EXPECT_EQ(LineTexts(b)[1], "Don\xE2\x80\x99t");
    EXPECT_NEAR(b.lines[0].width, m.MeasureWidth("Don\xE2\x80\x99t Don\xE2\x80\x99t", 40, false), 1e-3f);
}

TEST(TextLayout, BreaksLinesSplitsLongWordsAndStacksHeights) {
    // Two newlines in a row leave an empty line between them, which keeps its place in the list.
    EXPECT_EQ(LineTexts(Lay("a\nb\n\nc", 1000)), (std::vector<std::string>{"a", "b", "", "c"}));
    // A word with no space to break at is cut between letters once it exceeds the width.
    const std::vector<std::string> split = LineTexts(Lay("WWWWWWWWWW", 100));
    ASSERT_GE(split.size(), 4u);
    std::string joined;
    for (const std::string& s : split) joined += s;
    EXPECT_EQ(joined, "WWWWWWWWWW");  // nothing lost
    // With wrapping off, even a width of 10 leaves the text on one line.
    EXPECT_EQ(LineTexts(Lay("one two three", 10, false)), std::vector<std::string>{"one two three"});
    const TextBlock mixed = Lay("<size=200%>Big</size>\nsmall", 1000);
    ASSERT_EQ(mixed.lines.size(), 2u);
    // Line height grows in step with font size, 80 against 40. Tops are measured down from the top
    // of the block, so the second line starts where the first ends.
    EXPECT_NEAR(mixed.lines[0].height, 2 * mixed.lines[1].height, 1e-3f);
    EXPECT_NEAR(mixed.height, mixed.lines[0].height + mixed.lines[1].height, 1e-3f);
    EXPECT_NEAR(mixed.lines[1].top, mixed.lines[0].height, 1e-3f);
}

TEST(TextLayout, StylesOnOneLineSitSideBySide) {
    const TextBlock b = Lay("<color=red>Armor</color> + 5%", 1000);
    ASSERT_EQ(b.lines.size(), 1u);
    ASSERT_EQ(b.lines[0].runs.size(), 2u);
    const PlacedRun& a = b.lines[0].runs[0];
    // The second run carries its own leading space, so it starts right where the first one ends.
    EXPECT_NEAR(b.lines[0].runs[1].x, a.x + a.width, 1.0f);
}

// The fallback table, noting whether anything was measured since the last look.
class WatchedMeasurer : public TextMeasurer {
public:
    float MeasureWidth(std::string_view utf8, float size, bool bold) override {
        asked = true;
        return table.MeasureWidth(utf8, size, bold);
    }
    FontMetrics GetMetrics(float size, bool bold) override {
        asked = true;
        return table.GetMetrics(size, bold);
    }
    // True when something was measured since the last call.
    bool TakeAsked() { return std::exchange(asked, false); }

    FallbackTextMeasurer table;
    bool asked = false;
};

// One frame of a wrapping label in a layout: its preferred size, then its block for drawing.
Vec2 MeasureAndLayOut(Text& label, WatchedMeasurer& m, float width, float& drawnHeight) {
    SliceTable slices;
    SpriteSizes sizes;
    UiPainter::Services services{m, slices, sizes};
    const Vec2 preferred = *label.GetPreferredSize(services, 1.0f, width);
    drawnHeight = label.GetBlock(m, 1.0f, width).height;
    return preferred;
}

TEST(TextCache, AWrappingLabelIsLaidOutOnlyWhenItsTextOrWidthChanges) {
    WatchedMeasurer m;
    Text label;
    label.text = "one two three four five six seven";
    label.fontSize = 40.0f;
    float drawn = 0.0f;
    const Vec2 first = MeasureAndLayOut(label, m, 300.0f, drawn);
    // Proves that the watcher does see measuring; without this, the checks below that nothing was
    // measured could pass for the wrong reason.
    ASSERT_TRUE(m.TakeAsked());
    EXPECT_FLOAT_EQ(drawn, first.y);
    // Later frames with nothing changed measure nothing and give the same block.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(MeasureAndLayOut(label, m, 300.0f, drawn), first);
        EXPECT_FALSE(m.TakeAsked());
    }

    struct Change {
        const char* what;
        std::function<void(Text&)> apply;
        float width;
    };
    // Changes pile up on the one label: the longer text and larger font stay for the rows after
    // them. The first row alters nothing but the width, from 300 to 150. Fields are written
    // directly, so the label itself has to notice that they differ.
    const std::vector<Change> changes = {
        {"narrower", [](Text&) {}, 150.0f},
        {"longer text", [](Text& t) { t.text += " eight nine ten"; }, 150.0f},
        {"larger font", [](Text& t) { t.fontSize = 60.0f; }, 150.0f},
        {"no wrapping", [](Text& t) { t.wrap = false; }, 150.0f},
        {"wrapping again", [](Text& t) { t.wrap = true; }, 150.0f},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply(label);
        const Vec2 preferred = MeasureAndLayOut(label, m, c.width, drawn);
        // Each change is laid out afresh: the result is what a new label with these settings gives.
        Text fresh;
        // A new row that changes another field needs that field copied here too, or the comparison
        // would be against a differently set label.
        fresh.text = label.text;
        fresh.fontSize = label.fontSize;
        fresh.wrap = label.wrap;
        WatchedMeasurer other;
        float freshDrawn = 0.0f;
        EXPECT_EQ(preferred, MeasureAndLayOut(fresh, other, c.width, freshDrawn));
        EXPECT_FLOAT_EQ(drawn, freshDrawn);
        // Clears what the change itself measured, so the next check covers only the repeated
        // frame.
        m.TakeAsked();
        MeasureAndLayOut(label, m, c.width, drawn);
        EXPECT_FALSE(m.TakeAsked());
    }
}

}  // namespace
}  // namespace ks
