#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {

class PhysicsSystem;
struct BodyProxy;

enum class BodyType {
    Static,     // never moves by physics; moved only through its transform
    Kinematic,  // moved by velocity, MovePosition or its transform; pushes dynamic bodies, is not pushed
    Dynamic,    // moved by velocity, forces and contacts; its transform follows it after every step
};

// A body for the colliders on its object and its descendants. There is no gravity (the game is seen
// from above). Its transform is the truth: moving the transform teleports the body before the next
// step; after the step a moving body writes its place back to the transform.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }

    // World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Moves the body to `target` over the next physics step (sweeping, so it pushes dynamic bodies on
    // the way); its velocity is unchanged afterwards. Without a physics world it just sets the transform.
    void MovePosition(Vec2 target);
    // Turns the body to `degrees` over the next step, in the same way.
    void MoveRotation(float degrees);
    // The world position and rotation of the body's object.
    Vec2 position() const;
    float rotation() const;

    // Keeps contacts from turning a dynamic body (default off).
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool frozen);
    // Linear damping: the fraction of velocity lost per second, roughly (default 0).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    // Mass from the colliders' areas (density 1); 0 for static and kinematic bodies.
    float mass() const;
    // A force over the next step, or an instant change of momentum (dynamic bodies only).
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    // True while the body is in a physics world.
    bool IsSimulated() const { return proxy_ != nullptr; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    bool freezeRotation_ = false;
    float drag_ = 0.0f;
    Vec2 force_;
    Vec2 impulse_;
    Vec2 moveTarget_;
    float moveRotation_ = 0.0f;
    bool hasMove_ = false;
    bool hasMoveRotation_ = false;
    bool settingsDirty_ = true;  // type, damping or rotation lock to push into the body
    bool velocityDirty_ = true;
    PhysicsSystem* system_ = nullptr;
    BodyProxy* proxy_ = nullptr;
};

}  // namespace ks
