/*
 * Finds a sprite's pixel size from the first 24 bytes of its PNG file, without decoding the image,
 * and remembers it by name. Failures are remembered too, so a missing file isn't searched for
 * again on each draw.
 */
#include "platform/render/SpriteSizes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/render/AssetPaths.h"

namespace ks {
namespace {

uint32_t BigEndian32(const unsigned char* p) {
    // The most significant byte comes first: bytes 0, 0, 1, 0 give 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::optional<SpriteSizes::Size> SpriteSizes::Get(const std::string& name) {
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
    std::optional<Size> size;
    const auto path = AssetPaths::FindSprite(name);
    if (!path.empty()) size = ReadPngSize(path.string());
    sizes_[name] = size;
    return size;
}

std::optional<SpriteSizes::Size> SpriteSizes::ReadPngSize(const std::string& path) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t w = BigEndian32(head.data() + 16), h = BigEndian32(head.data() + 20);
    // Accepts sides from 1 to 32768, so the casts to int keep their value.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace ks
