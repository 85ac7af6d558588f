#pragma once
#include "platform/core/Object.h"

namespace ks {

class GameObject;
class Transform;
class Engine;

// A piece of an object. Plain components hold data; behaviours (Behaviour.h) get lifecycle hooks.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    // Called by the object when the component is removed or the object destroyed.
    virtual void DestroyedByOwner() { MarkDead(); }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace ks
