// Fuzz target: a clip file (interface clips and their state machine).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/ClipLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ks::ClipLoader::Parse(input, "fuzz.json");
    return 0;
}
