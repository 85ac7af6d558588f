/*
 * Carries a pooled shot from its setup through its flight and back to the pool. The spawner sets
 * pool, owner and speed first; activation then runs OnEnable, which resets what the last use
 * changed, and FixedUpdate moves the shot and counts its lifetime down. The death and hide events
 * of its health call StopAt and StoreInPool. _owner and ownerProtected_ together decide whether
 * the shooter is on the damage component's ignore list.
 */
#include "combat/Projectile.h"

#include "combat/ProjectileDamageOnTouch.h"
#include "level/GameManager.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Health.h"
#include "platform/framework/Weapon.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

// The flag is set on the first call and not cleared again, so a component added after that call is
// not picked up.
void Projectile::FindParts() const {
    if (partsFound_) return;
    partsFound_ = true;
    _health = gameObject().GetComponent<ks::Health>();
    damage_ = gameObject().GetComponentInChildren<ProjectileDamageOnTouch>(true);
    collider_ = gameObject().GetComponent<ks::Collider>();
    body_ = gameObject().GetComponent<ks::Rigidbody2D>();
}

void Projectile::Awake() {
    // A SetSpeed made before the first activation survives this, because it wrote the same value
    // to Speed.
    _initialSpeed = Speed;
    FindParts();
    // listening_ keeps a second Awake from adding the handlers twice, and the Ref they capture is
    // tested so that an event arriving after the shot is destroyed does nothing.
    if (ks::Health* h = _health.Get(); h && !listening_) {
        listening_ = true;
        ks::Ref<Projectile> self(this);
        h->OnDeath.Add([self] {
            if (self) self->StopAt();
        });
        h->OnHide.Add([self] {
            if (self) self->OnHidden();
        });
    }
}

ProjectileDamageOnTouch* Projectile::damageOnTouch() const {
    FindParts();
    return damage_.Get();
}

ks::Health* Projectile::health() const {
    FindParts();
    return _health.Get();
}

void Projectile::OnEnable() {
    stored_ = false;
    // Acceleration changed Speed during the last flight; without this a reused shot would start at
    // the speed it ended with.
    Speed = _initialSpeed;
    _shouldMove = true;
    if (ProjectileDamageOnTouch* d = damage_.Get()) d->InitializeFeedbacks();
    if (ks::Collider* c = collider_.Get()) c->SetEnabled(true);
    // A reused shot must not keep ignoring (or sparing) whoever fired it last time.
    ownerProtected_ = false;
    ResetIgnoreList();
    if (InitialInvulnerabilityDuration > 0.0f) StartRoutine(InitialInvulnerability());
    if (isHaveLifeTime) counterLifeTime = lifeTime;
}

void Projectile::SetSpeed(float speed) {
    Speed = speed;
    _initialSpeed = speed;
}

void Projectile::SetDirection(ks::Vec2 direction, float rotation) {
    if (DirectionCanBeChangedBySpawner) Direction = direction;
    transform().SetRotation(rotation);
}

void Projectile::SetWeapon(ks::Weapon* weapon) {
    _weapon = weapon;
}

void Projectile::SetOwner(ks::GameObject* owner) {
    _owner = owner;
    // A shot allowed to hurt its shooter hurts the shooter's side too.
    if (ProjectileDamageOnTouch* d = damageOnTouch()) d->SetShooterSide(DamageOwner ? nullptr : owner);
    ResetIgnoreList();
}

// SetOwner passes the shooter to the damage component, and StopIgnoringObject then lifts its
// protection when DamageOwner allows it. While ownerProtected_ is set that step is left to
// InitialInvulnerability, which does it when its wait ends.
void Projectile::ResetIgnoreList() {
    ProjectileDamageOnTouch* d = damageOnTouch();
    if (!d) return;
    d->ClearIgnoreList();
    d->SetOwner(_owner.Get());
    if (DamageOwner && !ownerProtected_) d->StopIgnoringObject(_owner.Get());
}

void Projectile::StopAt() {
    if (ks::Collider* c = collider_.Get()) c->SetEnabled(false);
    _shouldMove = false;
}

void Projectile::FixedUpdate() {
    const float dt = engine().time().fixedDeltaTime;
    if (_shouldMove) Movement();
    if (!isHaveLifeTime) return;
    // Counts on even after StopAt. The counter is not refilled once it runs out, so Damage is
    // called again on each further step until the shot is disabled.
    counterLifeTime -= dt;
    if (counterLifeTime <= 0.0f)
        if (ks::Health* h = _health.Get()) h->Damage(1, nullptr, 0.0f, 0.0f);
}

void Projectile::Movement() {
    const float dt = engine().time().fixedDeltaTime;
    // With Speed 100, Direction (-1, 0) and a step of 0.02 s this gives -1 * 10 * 0.02 = -0.2
    // units in x. Direction is not normalised, so its length scales the speed as well.
    _movement = Direction * (Speed / 10.0f) * dt;
    stepTarget_ = transform().position() + _movement;
    // Without a body the shot still flies; it just cannot push anything on the way.
    if (ks::Rigidbody2D* b = body_.Get(); b && b->IsSimulated())
        b->MovePosition(stepTarget_);
    else
        transform().SetPosition(stepTarget_);
    Speed += Acceleration * dt;
}

ks::Routine Projectile::InitialInvulnerability() {
    ProjectileDamageOnTouch* d = damage_.Get();
    ks::Weapon* w = _weapon.Get();
    if (!d || !w) co_return;
    ks::GameObject* shooter = w->owner ? &w->owner->gameObject() : nullptr;
    // Set before the wait, so that a ResetIgnoreList in the meantime does not expose the shooter
    // early.
    ownerProtected_ = true;
    d->ClearIgnoreList();
    d->IgnoreGameObject(shooter);
    co_await ks::WaitForSeconds{InitialInvulnerabilityDuration};
    ownerProtected_ = false;
    // The damage component is looked up again because it may have been destroyed during the wait.
    if (DamageOwner)
        if (ProjectileDamageOnTouch* still = damage_.Get()) still->StopIgnoringObject(shooter);
}

void Projectile::OnHidden() {
    StoreInPool();
}

void Projectile::StoreInPool() {
    if (stored_) return;
    // Fresh copies are made under their pool manager, so the parent is the first place to look.
    ObjectPoolManager* pools = pool.Get();
    if (!pools) pools = gameObject().GetComponentInParent<ObjectPoolManager>();
    if (!pools && GameManager::Instance) pools = GameManager::Instance->objectPoolManager.Get();
    if (!pools) return;
    // Set only once a pool is found, so a call that found none can be repeated, and before Store,
    // so that a nested call returns at once. OnEnable clears it for the next use.
    stored_ = true;
    pools->dicPoolBullet[indexBullet].Store(&gameObject());
}
