/*
 * Looks names up in Layers and ORs their bits together: {"Player", "Boss"} gives bits 2 and 10,
 * 0x404; repeats change nothing.
 */
#include "platform/physics/LayerMask.h"

#include <string>

#include "platform/core/Log.h"

namespace ks {

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view n : names) {
        const int layer = Layers::NameToLayer(n);
        if (layer < 0) {
            Log::Warning("layer mask: no layer named \"" + std::string(n) + "\"");
            continue;
        }
        mask |= FromLayer(layer);
    }
    return mask;
}

}  // namespace ks
