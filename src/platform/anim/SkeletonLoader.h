#pragma once
#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"

namespace ks {

// Outcome of loading a skeleton file: the data, or a message naming the file and the field at fault.
struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;
    std::string error;

    // True when the data was loaded.
    bool Ok() const { return data != nullptr; }
};

// Reads skeleton files of our own JSON format (described in assets/skeletons/FORMAT.md). Never
// throws and never crashes on bad input: any fault comes back as an error.
class SkeletonLoader {
public:
    // Loads a skeleton from a file.
    static SkeletonLoadResult LoadFile(const std::string& path);
    // Parses skeleton JSON text; `sourceName` stands for the file in messages.
    static SkeletonLoadResult Parse(const std::string& text, const std::string& sourceName);
};

}  // namespace ks
