/*
 * Records changes to an object's activity, parent and components, then has the scene bring its
 * behaviours up to date through RefreshTree or OnComponentAdded.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

namespace ks {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_ || !t->gameObject().IsAlive()) return false;
    return true;
}

// Only the root's flag counts, whatever the objects below it hold.
bool GameObject::persistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().persistent_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    scene_.RefreshTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before the scene is told, because the component reaches its transform and engine through
    // its owner.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    scene_.OnComponentAdded(*raw);
}

void GameObject::ChangeParent(Transform* parent) {
    ++scene_.liveChanges_;
    // An object sits either in its parent's children_ or among the scene roots, so it leaves one
    // before joining the other.
    if (transform_.parent_)
        transform_.DetachFromParent();
    else
        scene_.RemoveRoot(this);
    if (parent) {
        transform_.parent_ = parent;
        parent->children_.push_back(&transform_);
    } else {
        scene_.AddRoot(this);
    }
    transform_.Touch();
    scene_.RefreshTree(*this);
}

int GameObject::SiblingIndexInScene() const {
    return scene_.RootIndex(this);
}
void GameObject::MoveInSceneRoots(bool toEnd) {
    scene_.MoveRoot(this, toEnd);
}

Transform& Component::transform() const {
    return owner_->transform();
}

}  // namespace ks
