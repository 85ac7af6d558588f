#pragma once
#include <string>

#include "platform/anim/SkeletonLoader.h"

namespace ks {

// Skeleton files loaded once and shared: every renderer of one path shows the same read-only data.
// A file that fails to load is remembered too, and its message logged once. Static, like the
// assets it holds; Clear is the reset hook for tests.
class SkeletonCache {
public:
    // The data of a skeleton file, loaded on first request. The path is used as given when the file
    // exists, else under the assets folder ("skeletons/player_1.json").
    static SkeletonLoadResult Get(const std::string& path);
    // Forgets every entry (renderers keep the data they hold).
    static void Clear();
};

}  // namespace ks
