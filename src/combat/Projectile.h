#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Collider;
class GameObject;
class Health;
class Rigidbody2D;
class SpriteRenderer;
class Weapon;
}  // namespace ks
class ObjectPoolManager;
class ProjectileDamageOnTouch;

// A pooled shot that flies straight on the fixed step: `Speed` / 10 units a second along `Direction`,
// the speed growing by `Acceleration` a second. Its own health ends it: after `lifeTime` it takes 1
// damage, and a hit costs it what its damage component says. It stops when it dies and goes back to
// its pool kind `indexBullet` when hidden.
class Projectile : public ks::Behaviour {
public:
    float Speed = 100.0f;
    float Acceleration = 0.0f;
    ks::Vec2 Direction{-1.0f, 0.0f};
    // Whether SetDirection may replace Direction.
    bool DirectionCanBeChangedBySpawner = true;
    // Seconds during which the shooter cannot be hit by its own shot.
    float InitialInvulnerabilityDuration = 0.0f;
    // Whether the shot may hit its own shooter (after the invulnerability time).
    bool DamageOwner = false;
    float counterLifeTime = 0.0f;
    // The pool kind this shot returns to.
    int indexBullet = 0;
    float lifeTime = 2.0f;
    bool isHaveLifeTime = true;
    // The pools the shot returns to; null uses the running level's.
    ks::Ref<ObjectPoolManager> pool;

    // Sets both the current and the restored speed.
    void SetSpeed(float speed);
    // Replaces Direction (when the spawner may) and always sets the rotation, degrees.
    void SetDirection(ks::Vec2 direction, float rotation);
    void SetWeapon(ks::Weapon* weapon);
    // The shooter's object: the damage component ignores it (unless DamageOwner) and hurts only the
    // other side. A pooled shot may serve many shooters, so what it ignored before is forgotten.
    void SetOwner(ks::GameObject* owner);
    void SetShouldMove(bool move) { _shouldMove = move; }
    // Disables the collider and stops the movement.
    void StopAt();

    ks::Weapon* weapon() const { return _weapon.Get(); }
    ks::GameObject* owner() const { return _owner.Get(); }
    bool shouldMove() const { return _shouldMove; }
    // Displacement of the last step.
    ks::Vec2 lastMovement() const { return _movement; }
    // Where the last step takes the shot (the body reaches it when the physics step ends).
    ks::Vec2 stepTarget() const { return stepTarget_; }
    // The damage component (on this object or a child such as a bomb's blast area), or null.
    ProjectileDamageOnTouch* damageOnTouch() const;
    ks::Health* health() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

protected:
    // The step's displacement along Direction; moves the body and accelerates.
    virtual void Movement();
    // Puts the shot back into its pool, once per use.
    void StoreInPool();

private:
    ks::Routine InitialInvulnerability();
    void ResetIgnoreList();
    void OnHidden();
    // A pooled copy is configured before its first activation wakes it, so parts are found lazily.
    void FindParts() const;

    ks::Ref<ks::Weapon> _weapon;
    ks::Ref<ks::GameObject> _owner;
    ks::Vec2 _movement;
    ks::Vec2 stepTarget_;
    float _initialSpeed = 100.0f;
    bool _shouldMove = true;
    bool stored_ = false;
    bool ownerProtected_ = false;
    bool listening_ = false;
    mutable bool partsFound_ = false;
    mutable ks::Ref<ks::Health> _health;
    mutable ks::Ref<ProjectileDamageOnTouch> damage_;
    mutable ks::Ref<ks::Collider> collider_;
    mutable ks::Ref<ks::Rigidbody2D> body_;
};
