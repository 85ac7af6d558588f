#include "platform/anim/SkeletonCache.h"

#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace ks {

namespace {

std::map<std::string, SkeletonLoadResult>& Entries() {
    static std::map<std::string, SkeletonLoadResult> entries;
    return entries;
}

}  // namespace

SkeletonLoadResult SkeletonCache::Get(const std::string& path) {
    auto& entries = Entries();
    if (auto it = entries.find(path); it != entries.end()) return it->second;
    std::string file = path;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) file = AssetPaths::Resolve(path).string();
    SkeletonLoadResult result = SkeletonLoader::LoadFile(file);
    if (!result.Ok()) Log::Error("skeleton: " + result.error);
    return entries.emplace(path, std::move(result)).first->second;
}

void SkeletonCache::Clear() {
    Entries().clear();
}

}  // namespace ks
