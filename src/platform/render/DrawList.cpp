/*
 * Puts a frame's commands in drawing order; the comparison needs depths that aren't NaN, which
 * RenderContext::Push ensures for commands it adds.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace ks {

void DrawList::Sort() {
    std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
}

}  // namespace ks
