/*
 * Holds a live pose over shared data and turns it into skeleton-space transforms. The constructor
 * copies the setup pose into bones and slots; later changes to local values show in the matrices
 * after UpdateWorldTransform. Slots store attachment names, which GetAttachment resolves through
 * the current skin and then the default one. RootToWorld and GetBoneWorld carry the result on into
 * the world.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

namespace ks {

// The matrix column (a, c) is where the bone's x axis points, so the parents' rotation and
// mirroring are included. The result lies within -180 to 180.
float Bone::GetSkeletonRotation() const {
    return std::atan2(c, a) * kRad2Deg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data_->bones[i];
        bones_[i].parent = data_->bones[i].parent;
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &data_->slots[i];
        slots_[i].bone = data_->slots[i].bone;
        drawOrder_.push_back(static_cast<int>(i));
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
    int i = data_->FindBone(name);
    // The constructor fills bones_ in data order, so an index from the data fits here too.
    return i < 0 ? nullptr : &bones_[i];
}

const Bone* Skeleton::FindBone(const std::string& name) const {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data->color;
        slots_[i].attachment = slots_[i].data->attachment;
        // Relies on drawOrder_ having as many entries as there are slots, so a reordering must
        // keep its size.
        drawOrder_[i] = static_cast<int>(i);
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        float r = bone.rotation * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // Rotation times scale: at 90 degrees with scaleX 2, la is 0 and lc is 2, so the x axis
        // points along +y at twice the length.
        float la = cs * bone.scaleX, lb = -sn * bone.scaleY, lc = sn * bone.scaleX, ld = cs * bone.scaleY;
        if (bone.parent < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        // The parent's matrix must already come from this pass, so a parent has to stand before
        // its children in the list.
        const Bone& p = bones_[bone.parent];
        // With a parent at (10, 0) turned 90 degrees at scale 1, a child at x = 5, y = 0 lands at
        // (10, 5).
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

bool Skeleton::SetSkin(const std::string& skinName) {
    auto skin = data_->FindSkin(skinName);
    if (!skin) return false;
    skin_ = std::move(skin);
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
}

std::string Skeleton::GetSkinName() const {
    return skin_ ? skin_->GetName() : "default";
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) return nullptr;
    if (skin_) {
        if (const Attachment* a = skin_->FindAttachment(slotIndex, name)) return a;
    }
    auto fallback = data_->GetDefaultSkin();
    return fallback ? fallback->FindAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    int i = data_->FindSlot(slotName);
    if (i < 0) return false;
    if (!attachmentName.empty() && !GetAttachment(i, attachmentName)) return false;
    // The name is stored, not the attachment, so a later skin change resolves it anew.
    slots_[i].attachment = attachmentName;
    return true;
}

Vec2 RootToWorld(const SkeletonRoot& root, Vec2 p) {
    // Scaling before turning makes the scale act along the skeleton's own axes.
    return Vec2{p.x * root.scale.x, p.y * root.scale.y}.Rotated(root.rotation) + root.position;
}

std::optional<BoneWorld> Skeleton::GetBoneWorld(const std::string& boneName, const SkeletonRoot& root) const {
    const Bone* bone = FindBone(boneName);
    if (!bone) return std::nullopt;
    Vec2 origin = RootToWorld(root, {bone->worldX, bone->worldY});
    // The facing is that of the bone's x axis carried through the root's (possibly mirroring) scale.
    Vec2 axis = RootToWorld(root, {bone->worldX + bone->a, bone->worldY + bone->c}) - origin;
    // Taking origin away removed the root's position. With an unrotated root of scale (-1, 1), a
    // bone facing 0 has the axis (-1, 0) and faces backwards, which adding the angles would miss.
    return BoneWorld{origin, axis.Angle()};
}

}  // namespace ks
