/*
 * Keeps what the game asks of a body until the physics world picks it up: setters store a value
 * and raise a flag, and forces add up in members, without touching the solver body. While proxy_
 * is set and no velocity is waiting, velocity reads come from the solver body instead. Enabling
 * and disabling the component add it to and remove it from the world of the engine's
 * PhysicsSystem.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace ks {

Rigidbody2D::~Rigidbody2D() {
    if (system_ && proxy_) system_->world().RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    settingsDirty_ = true;
    if (type == BodyType::Static) {
        // SetVelocity ignores static bodies, so leftover motion has to be cleared here.
        velocity_ = {};
        angularVelocity_ = 0.0f;
        velocityDirty_ = true;
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (proxy_ && !velocityDirty_) return FromB2(proxy_->body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (type_ == BodyType::Static) return;
    velocity_ = v;
    // One flag covers both velocities, so the current spin is saved before the flag goes up;
    // otherwise a body turning at 90 degrees per second would fall back to an older stored value.
    angularVelocity_ = angularVelocity();
    velocityDirty_ = true;
}

float Rigidbody2D::angularVelocity() const {
    if (proxy_ && !velocityDirty_) return proxy_->body->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (type_ == BodyType::Static) return;
    velocity_ = velocity();
    angularVelocity_ = degreesPerSecond;
    velocityDirty_ = true;
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (!proxy_ || type_ == BodyType::Static) {
        transform().SetPosition(target);
        return;
    }
    moveTarget_ = target;
    hasMove_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!proxy_ || type_ == BodyType::Static) {
        transform().SetRotation(degrees);
        return;
    }
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
}

Vec2 Rigidbody2D::position() const {
    return transform().position();
}
float Rigidbody2D::rotation() const {
    return transform().rotation();
}

void Rigidbody2D::SetFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    settingsDirty_ = true;
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative and NaN values become 0.
    drag_ = drag > 0 ? drag : 0.0f;
    settingsDirty_ = true;
}

float Rigidbody2D::mass() const {
    return (proxy_ && type_ == BodyType::Dynamic) ? proxy_->body->GetMass() : 0.0f;
}

void Rigidbody2D::AddForce(Vec2 force) {
    force_ += force;
}
void Rigidbody2D::AddImpulse(Vec2 impulse) {
    impulse_ += impulse;
}

void Rigidbody2D::OnEnable() {
    if (!system_) system_ = engine().GetSystem<PhysicsSystem>();
    if (!system_) {
        // Shared by all bodies, so the warning is logged once per run, not once per object.
        static bool told = false;
        if (!told)
            Log::Warning("a rigid body was enabled on \"" + gameObject().name +
                         "\" but the engine has no PhysicsSystem");
        told = true;
        return;
    }
    system_->world().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->world().RemoveBody(*this);
}

}  // namespace ks
