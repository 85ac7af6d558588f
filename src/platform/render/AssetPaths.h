#pragma once
#include <filesystem>
#include <string>

namespace ks {

// Finds the assets folder and the files in it. The folder is, in this order: the one set with
// SetRoot (the --assets flag), the KS_ASSETS environment variable, the installed
// "../share/korvane-soldier/assets", "../../assets" or "../assets" or "assets" next to the executable, and
// the source tree's assets folder of a development build. A candidate counts only when it is a directory
// holding a "sprites" folder.
class AssetPaths {
public:
    // Uses this folder from now on (an empty path goes back to searching).
    static void SetRoot(const std::filesystem::path& root);
    // The assets folder, searched once and then remembered; empty when none was found.
    static const std::filesystem::path& Root();
    // The file of a sprite name such as "fx/explosion_0": Root()/sprites/NAME.png, else
    // Root()/tiles/NAME.png, else Root()/NAME.png. Empty when none of them exists.
    static std::filesystem::path FindSprite(const std::string& name);
    // Root() / relative, whether or not it exists.
    static std::filesystem::path Resolve(const std::filesystem::path& relative) { return Root() / relative; }
    // True when `dir` looks like an assets folder.
    static bool IsAssetsFolder(const std::filesystem::path& dir);
    // Forgets the set and the found folder (tests).
    static void Reset();
};

}  // namespace ks
