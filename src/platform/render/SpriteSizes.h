#pragma once
#include <optional>
#include <string>
#include <unordered_map>

namespace ks {

// Pixel sizes of sprite images by name, read from the PNG headers in the assets folder (no decoding,
// no graphics library), remembered after the first look-up. Renderers use them to give a sprite its
// natural size in world units.
class SpriteSizes {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // The image size of a sprite, or empty when the file is missing or is not a readable PNG.
    std::optional<Size> Get(const std::string& name);
    // Records a size without reading a file (tests, generated images).
    void Set(const std::string& name, Size size) { sizes_[name] = size; }
    // Forgets everything read so far.
    void Clear() { sizes_.clear(); }

    // Reads the width and height of a PNG file from its header.
    static std::optional<Size> ReadPngSize(const std::string& path);

private:
    std::unordered_map<std::string, std::optional<Size>> sizes_;
};

}  // namespace ks
