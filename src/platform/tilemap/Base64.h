#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ks {

// Standard base64 (A-Z a-z 0-9 + /, '=' padding), as the map editor writes uncompressed layer data.
class Base64 {
public:
    // The decoded bytes, or nothing when the text is not valid base64. Whitespace is skipped.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace ks
