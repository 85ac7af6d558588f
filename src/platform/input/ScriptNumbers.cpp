/*
 * Reads number words in two passes: a hand-written check of the spelling, then std::from_chars for
 * the value. Digits is the scanner the parsers share, and a whole number passes only when its run
 * of digits reaches the end of the word. Each parser writes `out` as its last step, so a refused
 * word leaves the caller's value alone.
 */
#include "platform/input/ScriptNumbers.h"

#include <charconv>
#include <cmath>

namespace ks {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the run of digits starting at `at`.
size_t Digits(std::string_view text, size_t at) {
    size_t n = 0;
    while (at + n < text.size() && IsDigit(text[at + n])) ++n;
    return n;
}

// Whether `text` is all plain decimal: -?(D+(.D*)?|.D+)([eE][-+]?D+)?
bool IsDecimalText(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    const size_t whole = Digits(text, at);
    at += whole;
    size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = Digits(text, at + 1);
        at += 1 + fraction;
    }
    // One side of the point may be empty but not both: "5." and ".5" pass, "." and "-" do not.
    if (whole == 0 && fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const size_t exponent = Digits(text, at);
        if (exponent == 0) return false;
        at += exponent;
    }
    return at == text.size();
}

}  // namespace

bool ParseDecimal(std::string_view text, double& out) {
    // from_chars alone would take "inf" and "nan", so the spelling is settled first.
    if (!IsDecimalText(text)) return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Good spelling can still overflow: "1e999" is refused here.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseWholeNumber(std::string_view text, int64_t min, int64_t max, int64_t& out) {
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // With min at 0 or above even "-0" is refused, though its value would be in range.
    if (sign && min >= 0) return false;
    if (text.size() == sign || Digits(text, sign) != text.size() - sign) return false;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseUnsigned64(std::string_view text, uint64_t& out) {
    // No minus is skipped here, so "-1" fails as a non-digit.
    if (text.empty() || Digits(text, 0) != text.size()) return false;
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

std::string QuoteForMessage(std::string_view text, size_t limit) {
    std::string shown(text.substr(0, limit));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (text.size() > limit) shown += "...";
    return "\"" + shown + "\"";
}

}  // namespace ks
