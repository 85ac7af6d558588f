// Fuzz target: a skeleton file. A skeleton that loads is also posed, so that the indices the loader
// accepted are the ones the runtime can use.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ks::SkeletonLoadResult result = ks::SkeletonLoader::Parse(input, "fuzz.json");
    if (!result.Ok()) return 0;
    ks::Skeleton skeleton(result.data);
    skeleton.UpdateWorldTransform();
    for (const auto& [name, animation] : result.data->animations) {
        animation.Apply(skeleton, animation.duration * 0.5f, 1.0f);
        skeleton.UpdateWorldTransform();
    }
    return 0;
}
