#pragma once
#include <filesystem>
#include <string>

namespace ks {

// Paths inside level files are relative to the file that holds them.
class TiledPath {
public:
    // The folder of a file path ("" for a bare file name).
    static std::string FolderOf(const std::string& file) {
        return std::filesystem::path(file).parent_path().generic_string();
    }
    // `path` as written in a file of `folder`, normalised ("levels/../tiles/a.tsj" -> "tiles/a.tsj").
    static std::string Resolve(const std::string& folder, const std::string& path) {
        return (std::filesystem::path(folder) / path).lexically_normal().generic_string();
    }
    // The file name without folder and extension: the sprite name of an image.
    static std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }
};

}  // namespace ks
