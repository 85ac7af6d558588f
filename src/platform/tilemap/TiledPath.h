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
    // The folder a map's files are kept inside by default: the one holding the map's folder, as the
    // assets folder holds levels/ and tiles/ ("assets/levels/a.tmj" -> "assets").
    static std::string DefaultRootOf(const std::string& mapFile) {
        std::filesystem::path folder = Absolute(mapFile).parent_path();
        return (folder.has_relative_path() ? folder.parent_path() : folder).generic_string();
    }
    // True when `path`, resolved against the working folder, lies inside the folder `root`.
    static bool IsInside(const std::string& root, const std::string& path) {
        std::filesystem::path base = Absolute(root), target = Absolute(path);
        auto b = base.begin(), t = target.begin();
        for (; b != base.end() && !b->empty(); ++b, ++t) {
            if (t == target.end() || *t != *b) return false;
        }
        return true;
    }
    // The file name without folder and extension: the sprite name of an image.
    static std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

private:
    static std::filesystem::path Absolute(const std::string& path) {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::absolute(path.empty() ? "." : path, ec);
        return (ec ? std::filesystem::path(path) : p).lexically_normal();
    }
};

}  // namespace ks
