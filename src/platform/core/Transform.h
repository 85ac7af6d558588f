#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

class GameObject;

// Told when a transform's own values change or it is re-parented (not when an ancestor moves). A
// transform has at most one watcher; the physics world uses it to leave resting colliders alone.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void OnTransformChanged() = 0;
};

// Position, rotation (degrees about the screen axis) and scale of an object, relative to its parent.
// World values are composed through the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
    // The child (direct) with this name, or null.
    Transform* Find(const std::string& name) const;

    // Re-parents; with `worldPositionStays` the world position, rotation and scale are kept,
    // otherwise the local ones. A null parent makes the object a scene root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Moves this to be the last (drawn last, updated last) among its siblings.
    void SetAsLastSibling();
    void SetAsFirstSibling();
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* other) const;

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        localPosition_ = p;
        Touch();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        Touch();
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        Touch();
    }
    // Local depth used only by renderers to order objects (no effect on position).
    float localZ() const { return localZ_; }
    void SetLocalZ(float z) { localZ_ = z; }

    Vec2 position() const;
    void SetPosition(Vec2 world);
    // World rotation in degrees (sum along the chain, not wrapped).
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The world rotation read as an Euler z angle, in [0, 360).
    float eulerZ() const { return WrapAngle360(rotation()); }
    // Product of the scales along the chain.
    Vec2 lossyScale() const;
    void SetLossyScale(Vec2 world);

    // Facing in the plane (rotation 0 faces +x) and the direction 90 degrees counter-clockwise of it.
    Vec2 right() const { return Vec2::FromAngle(rotation()); }
    Vec2 up() const { return Vec2::FromAngle(rotation() + 90.0f); }

    // Changes whenever this transform or an ancestor moves, turns, scales or is re-parented, so a
    // system can skip work for what stood still (the physics sync does).
    uint64_t WorldStamp() const {
        uint64_t stamp = 0;
        for (const Transform* t = this; t; t = t->parent_) stamp += t->version_;
        return stamp;
    }

    // Changes whenever this transform's own values change or it is re-parented (not when an ancestor
    // moves): what a collider grouped under its parent checks.
    uint64_t LocalStamp() const { return version_; }
    // The one watcher (null for none). Whoever sets it clears it before it goes away.
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }
    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    void Touch() {
        ++version_;
        if (watcher_) watcher_->OnTransformChanged();
    }

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    float localZ_ = 0.0f;
    uint64_t version_ = 1;  // bumped by every change of the local values or of the parent
    TransformWatcher* watcher_ = nullptr;
};

}  // namespace ks
