/*
 * Runs a character's abilities and carries it through death, respawn and freezing. Abilities
 * register through AddAbility, are initialised once from Start or on later arrival, and are then
 * driven by Update in three passes. The condition state gates the work: Update does nothing unless
 * it is Normal, and the death, respawn and freeze methods change it together with the controller,
 * and for death and respawn also the brain.
 */
#include "platform/framework/Character.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/CharacterAbility.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/Health.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

namespace ks {

void Character::Awake() {
    RefreshSize();
}

namespace {
// Caches a component on first use. A failed search is not remembered, so a component added later
// is still found.
template <class T>
T* Lazy(Ref<T>& ref, const GameObject& object) {
    if (!ref) ref.Reset(object.GetComponent<T>());
    return ref.Get();
}
}  // namespace

Health* Character::health() const {
    return Lazy(health_, gameObject());
}
CharacterController2D* Character::controller() const {
    return Lazy(controller_, gameObject());
}
AIBrain* Character::brain() const {
    return Lazy(brain_, gameObject());
}

void Character::Start() {
    RefreshSize();
    InitializeAbilities();
}

// The size is a half extent under the larger axis scale, and a circle takes precedence over a box.
// A radius of 0.5 scaled by (2, -3) gives 1.5.
void Character::RefreshSize() {
    const Vec2 scale = transform().lossyScale();
    const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (auto* c = gameObject().GetComponent<CircleCollider2D>()) {
        size_ = c->radius() * s;
    } else if (auto* b = gameObject().GetComponent<BoxCollider2D>()) {
        size_ = std::max(b->size().x, b->size().y) * 0.5f * s;
    } else {
        size_ = 0.0f;
    }
}

void Character::InitializeAbilities() {
    if (abilitiesInitialized_) return;
    // Set before the loop, so that abilities added during it are initialised at once by
    // AddAbility.
    abilitiesInitialized_ = true;
    // A copy: an ability's initialisation may add components (a weapon) that register abilities.
    const std::vector<CharacterAbility*> list = abilities_;
    for (CharacterAbility* a : list) {
        if (a->IsAlive() && !a->initialized_) {
            // Marked before the call, so a nested registration cannot initialise the ability
            // twice.
            a->initialized_ = true;
            a->Initialization();
        }
    }
}

// A repeated registration is ignored.
void Character::AddAbility(CharacterAbility* ability) {
    if (std::find(abilities_.begin(), abilities_.end(), ability) != abilities_.end()) return;
    abilities_.push_back(ability);
    if (abilitiesInitialized_ && !ability->initialized_) {
        ability->initialized_ = true;
        ability->Initialization();
    }
}

void Character::RemoveAbility(CharacterAbility* ability) {
    std::erase(abilities_, ability);
}

bool Character::IsGamePaused() const {
    return engine().time().timeScale <= 0.0f;
}

void Character::Update() {
    if (IsGamePaused() || conditionState != CharacterCondition::Normal) return;
    // Index loops: an ability may add or remove abilities while it runs.
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsActiveAbility()) abilities_[i]->EarlyProcessAbility();
    // Starts only after the early pass has gone through the whole list, so abilities can rely on
    // each other's early work.
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsActiveAbility()) abilities_[i]->ProcessAbility();
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsActiveAbility()) abilities_[i]->LateProcessAbility();
    // The condition is tested again because an ability may have changed it during the passes
    // above.
    if (movementType == MovementType::PathFinding && pathFollowerStep &&
        conditionState == CharacterCondition::Normal)
        pathFollowerStep();
}

GameObject& Character::modelObject() const {
    GameObject* m = model.Get();
    return m ? *m : gameObject();
}

// The condition changes first, so the death handlers and then the abilities' OnDeath already see a
// dead, stopped character with its brain off.
void Character::RunDeathStep() {
    conditionState = CharacterCondition::Dead;
    movementState = CharacterMovementState::Idle;
    if (AIBrain* b = brain()) b->SetBrainActive(false);
    if (CharacterController2D* c = controller()) c->Stop();
    deathSteps.Raise(*this);
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsAlive()) abilities_[i]->OnDeath();
}

void Character::NotifyHit(GameObject* /*instigator*/) {
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsActiveAbility()) abilities_[i]->OnHit();
}

// Also serves a living character, whose health is refilled instead of revived. Abilities are told
// last, when position, health and condition are already restored.
void Character::RespawnAt(Vec2 position, float rotation) {
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    if (CharacterController2D* c = controller()) c->Stop();
    if (Health* h = health()) {
        if (h->IsDead())
            h->Revive();
        else
            h->ResetHealthToMaxHealth();
    }
    conditionState = CharacterCondition::Normal;
    movementState = CharacterMovementState::Idle;
    if (AIBrain* b = brain()) b->SetBrainActive(true);
    for (size_t i = 0; i < abilities_.size(); ++i)
        if (abilities_[i]->IsAlive()) abilities_[i]->OnRespawn();
}

void Character::Freeze() {
    // Death outranks freezing; otherwise a later UnFreeze would turn a dead character back to
    // Normal.
    if (conditionState == CharacterCondition::Dead) return;
    conditionState = CharacterCondition::Frozen;
    if (CharacterController2D* c = controller()) c->Stop();
}

void Character::UnFreeze() {
    if (conditionState == CharacterCondition::Frozen) conditionState = CharacterCondition::Normal;
}

}  // namespace ks
