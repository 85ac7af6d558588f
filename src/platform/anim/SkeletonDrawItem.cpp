/*
 * Turns a posed skeleton into a flat list of coloured polygons and sprite quads in world space.
 * CollectDrawItems walks the draw order, looks up the attachment each slot shows, has LocalPoints
 * build its outline in bone space, then carries the points through the slot's bone and the root.
 * Bones are read as they stand, so the pose has to be brought up to date first.
 */
#include "platform/anim/SkeletonDrawItem.h"

#include "platform/anim/Skeleton.h"

namespace ks {

namespace {

// Corners of a w x h box centred at `offset`, turned by `rotation`, in bone space.
void BoxCorners(const Attachment& a, std::vector<Vec2>& pts) {
    float hw = a.width * 0.5f, hh = a.height * 0.5f;
    const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (Vec2 c : corners) pts.push_back(c.Rotated(a.rotation) + a.offset);
}

// Steps 360 / segments degrees from angle 0: 4 segments give points at 0, 90, 180 and 270 degrees
// around the offset.
void CirclePoints(const Attachment& a, std::vector<Vec2>& pts) {
    for (int i = 0; i < a.segments; ++i)
        pts.push_back(a.offset + Vec2::FromAngle(360.0f * static_cast<float>(i) / a.segments) * a.radius);
}

void LocalPoints(const Attachment& a, std::vector<Vec2>& pts) {
    switch (a.type) {
        case AttachmentType::Rect:
        case AttachmentType::Region:
            BoxCorners(a, pts);
            break;
        case AttachmentType::Circle:
            CirclePoints(a, pts);
            break;
        case AttachmentType::Polygon:
            pts.insert(pts.end(), a.points.begin(), a.points.end());
            break;
    }
}

}  // namespace

void CollectDrawItems(const Skeleton& skeleton, const SkeletonRoot& root,
                      std::vector<SkeletonDrawItem>& out) {
    // Counts the items filled so far. Entries already in `out` are overwritten in place, and the
    // final resize drops what a longer earlier list left behind.
    size_t count = 0;
    const auto& slots = skeleton.GetSlots();
    const auto& bones = skeleton.GetBones();
    for (int slotIndex : skeleton.GetDrawOrder()) {
        const Slot& slot = slots[slotIndex];
        const Attachment* a = skeleton.GetAttachment(slotIndex, slot.attachment);
        if (!a) continue;
        Color color = skeleton.color * slot.color * a->color;
        if (color.a <= 0.0f) continue;
        if (count == out.size()) out.emplace_back();
        SkeletonDrawItem& item = out[count++];
        item.kind = a->type == AttachmentType::Region ? SkeletonDrawKind::Region : SkeletonDrawKind::Shape;
        item.region = a->type == AttachmentType::Region ? a->region : std::string();
        item.color = color;
        item.slot = slotIndex;
        // LocalPoints only appends, so a reused item must first lose its old outline.
        item.points.clear();
        LocalPoints(*a, item.points);
        const Bone& bone = bones[slot.bone];
        for (Vec2& p : item.points) p = RootToWorld(root, bone.LocalToSkeleton(p));
    }
    out.resize(count);
}

}  // namespace ks
