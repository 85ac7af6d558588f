#include "platform/ui/FallbackTextMeasurer.h"

#include "platform/ui/Utf8.h"

namespace ks {
namespace {

// Advance widths of DejaVu Sans in 1/2048 em, for the printable ASCII range starting at space.
constexpr int kAscii[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,
    690,  //  !"#$%&'()*+,-./
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716,
    1087,  // 0-9:;<=>?
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532,
    1612,  // @A-O
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716,
    1024,  // P-Z[\]^_
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298,
    1253,                                                                                      // `a-o
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,  // p-z{|}~
};
// Bold faces of the font run about this much wider.
constexpr float kBoldWidening = 1.09f;
// Baseline of the font's line box, as a fraction of the box height.
constexpr float kAscentOfLine = 0.795f;

}  // namespace

float FallbackTextMeasurer::AdvanceEm(char32_t cp, bool bold) {
    float em = 0.6f;
    if (cp >= 0x20 && cp < 0x7F) em = kAscii[cp - 0x20] / 2048.0f;
    if (cp == U'\u2019' || cp == U'\u2018') em = 651 / 2048.0f;  // typographic apostrophes
    if (cp == U'\u201C' || cp == U'\u201D') em = 1067 / 2048.0f;
    if (cp == U'\u2026') em = 2048 / 2048.0f;
    if (cp == U'\t') em = 4 * 651 / 2048.0f;
    return bold ? em * kBoldWidening : em;
}

float FallbackTextMeasurer::MeasureWidth(std::string_view utf8, float fontSize, bool bold) {
    float em = 0;
    for (size_t pos = 0; pos < utf8.size();) em += AdvanceEm(Utf8::Next(utf8, pos), bold);
    return em * fontSize;
}

FontMetrics FallbackTextMeasurer::GetMetrics(float fontSize, bool) {
    const float line = fontSize * kLineBoxPerEm;
    return {line, line * kAscentOfLine};
}

}  // namespace ks
