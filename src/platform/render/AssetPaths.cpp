/*
 * Locates the assets folder and resolves sprite names to files in it. Root answers from g_root,
 * which SetRoot fills directly and Search fills on first need from the ordered candidates. File
 * checks use the error_code overloads, so a path that cannot be read counts as absent instead of
 * throwing.
 */
#include "platform/render/AssetPaths.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace ks {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path> g_root;

std::vector<fs::path> Candidates() {
    std::vector<fs::path> out;
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("KS_ASSETS"); env && *env) out.emplace_back(env);
    std::error_code ec;
    // Where this link cannot be read, the candidates relative to the executable are left out.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        // An installed game: PREFIX/bin/korvane beside PREFIX/share/korvane-soldier/assets.
        out.push_back(dir / ".." / "share" / "korvane-soldier" / "assets");
        out.push_back(dir / ".." / ".." / "assets");
        out.push_back(dir / ".." / "assets");
        out.push_back(dir / "assets");
    }
#ifdef KS_SOURCE_DIR
    out.push_back(fs::path(KS_SOURCE_DIR) / "assets");
#endif
    return out;
}

fs::path Search() {
    for (const fs::path& c : Candidates()) {
        if (!AssetPaths::IsAssetsFolder(c)) continue;
        std::error_code ec;
        // Folds the ".." parts away: /usr/bin/../share becomes /usr/share. If that fails, the path
        // is used as it was built.
        fs::path found = fs::weakly_canonical(c, ec);
        return ec ? c : found;
    }
    Log::Warning("assets folder not found; pass --assets DIR or set KS_ASSETS");
    return {};
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

void AssetPaths::SetRoot(const fs::path& root) {
    if (root.empty()) {
        g_root.reset();
        return;
    }
    // This only warns: the folder is kept as the root even without sprites.
    if (!IsAssetsFolder(root)) Log::Warning("assets folder " + root.string() + " has no sprites folder");
    g_root = root;
}

const fs::path& AssetPaths::Root() {
    // An empty result is stored too, so a failed search is neither repeated nor logged again until
    // SetRoot or Reset.
    if (!g_root) g_root = Search();
    return *g_root;
}

fs::path AssetPaths::FindSprite(const std::string& name) {
    if (name.empty() || Root().empty()) return {};
    const std::string file = name + ".png";
    for (const char* sub : {"sprites", "tiles", ""}) {
        fs::path p = *sub ? Root() / sub / file : Root() / file;
        if (IsFile(p)) return p;
    }
    return {};
}

bool AssetPaths::IsAssetsFolder(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "sprites", ec);
}

void AssetPaths::Reset() {
    g_root.reset();
}

}  // namespace ks
