#pragma once
#include <string>

#include "platform/anim/SkeletonLoader.h"

namespace ks {

// Skeleton files loaded once and shared: every renderer of one path shows the same read-only data.
// A file that fails to load is remembered too, and its message logged once. Entries are kept by the
// file they name, so "skeletons/player_1.json" and the same file named from the assets folder share
// one. Static, like the assets it holds; Clear is the reset hook for tests.
class SkeletonCache {
public:
    // The data of a skeleton file, loaded on first request. The path is used as given when the file
    // exists, else under the assets folder ("skeletons/player_1.json").
    static SkeletonLoadResult Get(const std::string& path);
    // Reads the file again whatever is kept, keeps the result for later Gets and returns it. Logs
    // nothing: the caller reports a failure (the start-up content check does, before anything draws).
    static SkeletonLoadResult Reload(const std::string& path);
    // Forgets every entry (renderers keep the data they hold).
    static void Clear();
};

}  // namespace ks
