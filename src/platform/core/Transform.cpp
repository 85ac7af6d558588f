/*
 * Composes world position, rotation and scale through the parent chain on demand, and converts
 * world values back to local ones for storage. Because only local values are stored, moving a
 * parent carries its subtree without rewriting the children. Changes to position, rotation, scale
 * or parent go through Touch, which bumps the version and tells the watcher. Sibling order is held
 * by the parent's child list, or by the scene for roots.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ks {

const std::shared_ptr<LifeToken>& LifeOf(const Transform* t) {
    return t->gameObject().Life();
}

Transform* Transform::Find(const std::string& name) const {
    // The alive check passes over a destroyed child that is still listed, so a live one of the
    // same name can be found behind it.
    for (Transform* c : children_)
        if (c->gameObject().name == name && c->gameObject().IsAlive()) return c;
    return nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then offset; InverseTransformPoint undoes these in reverse order. With
    // scale (2, 1), rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2),
    // then (5, 2).
    Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
    p = p.Rotated(localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = (p - localPosition_).Rotated(-localRotation_);
    // A zero scale has no inverse; the tiny divisor avoids dividing by zero, at the price of huge
    // coordinates.
    const float sx = localScale_.x != 0 ? localScale_.x : 1e-9f;
    const float sy = localScale_.y != 0 ? localScale_.y : 1e-9f;
    return {p.x / sx, p.y / sy};
}

Vec2 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    // Under a parent turned 30 degrees, a world rotation of 90 is stored as 60.
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    Touch();
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec2 ps = parent_->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

void Transform::SetLossyScale(Vec2 world) {
    Touch();
    if (!parent_) {
        localScale_ = world;
        return;
    }
    Vec2 ps = parent_->lossyScale();
    localScale_ = {ps.x != 0 ? world.x / ps.x : world.x, ps.y != 0 ? world.y / ps.y : world.y};
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.SiblingIndexInScene();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) {
        owner_.MoveInSceneRoots(true);
        return;
    }
    auto& v = parent_->children_;
    std::erase(v, this);
    v.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) {
        owner_.MoveInSceneRoots(false);
        return;
    }
    auto& v = parent_->children_;
    std::erase(v, this);
    v.insert(v.begin(), this);
}

void Transform::DetachFromParent() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
    Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to a descendant would close a loop, and the walks up the chain would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before the parent changes, because these values are composed through the old chain.
    const Vec2 wp = position();
    const float wr = rotation();
    const Vec2 ws = lossyScale();
    owner_.ChangeParent(parent);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        SetLossyScale(ws);
    }
}

}  // namespace ks
