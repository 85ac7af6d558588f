#pragma once
#include <optional>
#include <string>
#include <unordered_map>

namespace ks {

// Pixel borders of a nine-slice image: the corners stay their size, the edges stretch one way, the
// middle both ways.
struct SliceBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;  // the image size the borders belong to
};

// The nine-slice borders of interface images, from the assets' ui/slices.json.
class SliceTable {
public:
    // Borders of a sprite ("ui/panel" or "panel"); empty when it has none. The file is read on first use.
    std::optional<SliceBorders> Get(const std::string& sprite);
    // Sets borders without the file (tests, images made at run time).
    void Set(const std::string& sprite, SliceBorders borders);
    // Reads a slices file, replacing entries of the same names; false (and a log line naming the file and
    // entry) when it cannot be read. Good entries of a partly broken file are kept.
    bool Load(const std::string& path);

private:
    static std::string Key(const std::string& sprite);
    std::unordered_map<std::string, SliceBorders> table_;
    bool loaded_ = false;
};

}  // namespace ks
