#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace ks {

// Where a skeleton stands in the world: its root is moved, turned (degrees) and scaled by this.
struct SkeletonRoot {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// A bone's world placement: position and facing in degrees (0 along +x).
struct BoneWorld {
    Vec2 position;
    float rotation = 0.0f;
};

// The live pose of one bone: local values (animated) and the skeleton-space transform they give.
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Skeleton-space matrix [a b; c d] and translation, valid after UpdateWorldTransform.
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    // A bone-space point in skeleton space.
    Vec2 LocalToSkeleton(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
    // Facing in skeleton space, degrees.
    float GetSkeletonRotation() const;
};

// The live state of one slot.
struct Slot {
    const SlotData* data = nullptr;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // name looked up in the skin, empty for none
};

// One instance of a skeleton: its pose, slot states, draw order and current skin. Many skeletons
// may share one SkeletonData.
class Skeleton {
public:
    // Creates the skeleton in its setup pose with the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    // The shared data this skeleton shows.
    const SkeletonData& GetData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& GetDataPtr() const { return data_; }

    // Bones in data order; pose values may be changed freely (call UpdateWorldTransform after).
    std::vector<Bone>& GetBones() { return bones_; }
    const std::vector<Bone>& GetBones() const { return bones_; }
    std::vector<Slot>& GetSlots() { return slots_; }
    const std::vector<Slot>& GetSlots() const { return slots_; }
    // The bone or slot of that name, or null.
    Bone* FindBone(const std::string& name);
    const Bone* FindBone(const std::string& name) const;
    Slot* FindSlot(const std::string& name);

    // Slot indices, back to front. Starts in data order.
    std::vector<int>& GetDrawOrder() { return drawOrder_; }
    const std::vector<int>& GetDrawOrder() const { return drawOrder_; }

    // Resets bones, slots, or both to the setup pose.
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    // Recomputes every bone's skeleton-space transform from the local values.
    void UpdateWorldTransform();

    // Switches to the data's skin of that name; false (skin unchanged) when there is none.
    bool SetSkin(const std::string& skinName);
    // Switches to a skin built at run time (null means the default skin only).
    void SetSkin(std::shared_ptr<const Skin> skin);
    // The current skin (null when only the default skin applies) and its name ("default" then).
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
    std::string GetSkinName() const;

    // The attachment a slot would show for a name: current skin first, then the default skin.
    const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
    // Sets a slot's attachment by name (empty hides it); false when no skin has it.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    // Tint of the whole skeleton (alpha is its opacity).
    Color color = Color::White();

    // World position and facing of a bone under the given root, from the last UpdateWorldTransform;
    // empty when there is no bone of that name.
    std::optional<BoneWorld> GetBoneWorld(const std::string& boneName, const SkeletonRoot& root) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::shared_ptr<const Skin> skin_;
};

// Maps a skeleton-space point into the world under a root.
Vec2 RootToWorld(const SkeletonRoot& root, Vec2 p);

}  // namespace ks
