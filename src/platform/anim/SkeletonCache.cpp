#include "platform/anim/SkeletonCache.h"

#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace ks {

namespace {

// The file a path names: as it is read (and named in messages), and as it is kept.
struct File {
    std::string read;
    std::string key;  // absolute and normalised
};

struct Entries {
    std::map<std::string, SkeletonLoadResult> byFile;
    // The file each path asked for so far names: the path as given is looked up first, so a renderer
    // asking again pays no file-system call.
    std::map<std::string, File> fileOf;
};

Entries& State() {
    static Entries entries;
    return entries;
}

File FileOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path file = path;
    if (!std::filesystem::exists(file, ec)) file = AssetPaths::Resolve(path);
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return {file.string(), (ec ? file : absolute).lexically_normal().string()};
}

}  // namespace

SkeletonLoadResult SkeletonCache::Get(const std::string& path) {
    Entries& state = State();
    auto known = state.fileOf.find(path);
    if (known == state.fileOf.end()) known = state.fileOf.emplace(path, FileOf(path)).first;
    const File& file = known->second;
    if (auto it = state.byFile.find(file.key); it != state.byFile.end()) return it->second;
    SkeletonLoadResult result = SkeletonLoader::LoadFile(file.read);
    if (!result.Ok()) Log::Error("skeleton: " + result.error);
    return state.byFile.emplace(file.key, std::move(result)).first->second;
}

SkeletonLoadResult SkeletonCache::Reload(const std::string& path) {
    Entries& state = State();
    const File file = FileOf(path);
    state.fileOf[path] = file;
    SkeletonLoadResult result = SkeletonLoader::LoadFile(file.read);
    state.byFile[file.key] = result;
    return result;
}

void SkeletonCache::Clear() {
    State().byFile.clear();
    State().fileOf.clear();
}

}  // namespace ks
