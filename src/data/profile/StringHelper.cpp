/*
 * Fills numbered placeholders in one left-to-right pass over the format. Both public entry points
 * turn their arguments into an array of strings and hand it to FormatArgsArray, which parses each
 * brace pair and pads the chosen text. Argument text is not scanned again, so braces inside an
 * argument come out as they are.
 */
#include "data/profile/StringHelper.h"

#include <charconv>
#include <vector>

namespace {

// Parses "n" or "n:00..." from the inside of a placeholder; false when it is not one.
bool ParsePlaceholder(std::string_view inner, size_t& index, size_t& width) {
    auto colon = inner.find(':');
    std::string_view num = inner.substr(0, colon);
    if (num.empty()) return false;
    // Parsing into an unsigned type rejects "-1", and the end check rejects "1a". A number too
    // large for size_t fails through ec.
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), index);
    if (ec != std::errc() || end != num.data() + num.size()) return false;
    width = 0;
    if (colon == std::string_view::npos) return true;
    std::string_view pad = inner.substr(colon + 1);
    for (char c : pad)
        if (c != '0') return false;
    // The width is the count of zeros, so "1:00" gives index 1 and width 2, and "1:" gives width
    // 0.
    width = pad.size();
    return true;
}

std::string Pad(const std::string& text, size_t width) {
    bool negative = !text.empty() && text[0] == '-';
    // The sign does not count towards the width: "-5" at width 2 becomes "-05". Longer text is
    // returned uncut.
    size_t digits = text.size() - (negative ? 1 : 0);
    if (digits >= width) return text;
    std::string out = negative ? "-" : "";
    out.append(width - digits, '0');
    out += text.substr(negative ? 1 : 0);
    return out;
}

}  // namespace

std::string StringHelper::FormatArgs(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string> texts(args.begin(), args.end());
    return FormatArgsArray(format, texts.data(), texts.size());
}

std::string StringHelper::FormatArgsArray(std::string_view format, const std::string* args, size_t count) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        size_t open = format.find('{', i);
        // With no further complete brace pair the loop ends and the rest of the format is appended
        // as written.
        if (open == std::string_view::npos) break;
        size_t close = format.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(format.substr(i, open - i));
        size_t index = 0, width = 0;
        if (ParsePlaceholder(format.substr(open + 1, close - open - 1), index, width) && index < count)
            out += Pad(args[index], width);
        else
            out.append(format.substr(open, close - open + 1));
        i = close + 1;
    }
    out.append(format.substr(i));
    return out;
}

std::string_view StringHelper::GetRankName(int rank) {
    return NAME_RANK[rank >= 0 && rank < static_cast<int>(NAME_RANK.size()) ? rank : 0];
}
