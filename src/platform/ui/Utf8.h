#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace ks {

// Reading UTF-8 text one code point at a time. A malformed byte reads as U+FFFD and moves on by one
// byte, so broken text still shows (as replacement marks) instead of stopping the layout.
class Utf8 {
public:
    // Decodes the code point starting at `pos` and moves `pos` past it. `pos` must be below the size.
    static char32_t Next(std::string_view text, size_t& pos);
    // Appends a code point as UTF-8.
    static void Append(std::string& out, char32_t codePoint);
    // Number of code points.
    static size_t Length(std::string_view text);
};

}  // namespace ks
