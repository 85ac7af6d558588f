#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {

class Skeleton;
struct SkeletonRoot;

enum class SkeletonDrawKind {
    Shape,   // a filled convex polygon of `points` in `color`
    Region,  // the sprite region `region` stretched over the quad `points`, tinted by `color`
};

// One thing to draw for a skeleton, in world space, back to front in the list.
struct SkeletonDrawItem {
    SkeletonDrawKind kind = SkeletonDrawKind::Shape;
    std::string region;  // sprite region name (Region only)
    std::vector<Vec2>
        points;  // Shape: outline; Region: corners bottom-left, bottom-right, top-right, top-left
    Color color = Color::White();
    int slot = 0;  // slot index the item comes from
};

// Replaces `out` with the skeleton's visible attachments under the given root (bones as of the last
// UpdateWorldTransform). Fully transparent items are left out. Reuses `out`'s storage.
void CollectDrawItems(const Skeleton& skeleton, const SkeletonRoot& root, std::vector<SkeletonDrawItem>& out);

}  // namespace ks
