#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterStates.h"

namespace ks {

class AIBrain;
class CharacterAbility;
class CharacterController2D;
class Health;

// A top-down character: the player's soldier or an enemy. It owns no rule of the game; it runs its
// abilities every frame (unless the game is paused, the character is frozen or dead), then the game's
// path follower when its movement type is PathFinding, and runs the death step when its health dies.
// Abilities, health, controller and brain live on the same object; the rotating body is `model`.
class Character : public Behaviour {
public:
    CharacterType characterType = CharacterType::AI;
    // The id that ties a player character to an input manager ("Player1").
    std::string playerID;
    // What this character aims at; any code may set or clear it. Reads as absent once destroyed.
    Ref<GameObject> target;
    CharacterMovementState movementState = CharacterMovementState::Idle;
    CharacterCondition conditionState = CharacterCondition::Normal;
    MovementType movementType = MovementType::JoyStick;
    // The rotating body (a child object); weapons and cones of vision turn with it. Null: the root.
    Ref<GameObject> model;

    // The game's stats record, stored as is. SetUpCharacterData-style code stores it here and then
    // calls NotifyStatsChanged so that listeners (range circle, bars) pick it up.
    template <class T>
    void SetStats(T record) {
        stats_ = std::move(record);
    }
    // The stored record if it is a T, else null.
    template <class T>
    T* GetStats() {
        return std::any_cast<T>(&stats_);
    }
    bool HasStats() const { return stats_.has_value(); }
    // Raised by NotifyStatsChanged, after the game has applied a new record.
    ListenerList<Character&> onStatsChanged;
    void NotifyStatsChanged() { onStatsChanged.Raise(*this); }

    // The game's steps run when the character dies, in the order added, after the brain is switched
    // off and before the abilities' OnDeath and the health's kill / death listeners (leave the living
    // list, corpse, sound, animation, event).
    ListenerList<Character&> deathSteps;
    // Stepped each frame after the abilities while movementType is PathFinding (the path follower).
    std::function<void()> pathFollowerStep;

    // The first ability of type T on this character, or null.
    template <class T>
    T* FindAbility() const {
        for (CharacterAbility* a : abilities_)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }
    const std::vector<CharacterAbility*>& abilities() const { return abilities_; }

    // The radius of the movement collider as it was when the character was set up (0 without one).
    float GetSizeCharacter() const { return size_; }
    // Measures the movement collider again (after the game resized it).
    void RefreshSize();

    // Places the character at a world point and facing, brings it back to life if it was dead (full
    // health, brain on, condition Normal) and tells every ability (OnRespawn).
    void RespawnAt(Vec2 position, float rotation);
    void RespawnAt(const Transform& spawnPoint) { RespawnAt(spawnPoint.position(), spawnPoint.rotation()); }
    // Stops or resumes every ability of the character (not its health).
    void Freeze();
    void UnFreeze();
    // True while the character neither acts nor is dead: condition Normal.
    bool CanAct() const { return conditionState == CharacterCondition::Normal; }

    // The components on the same object (null when absent).
    Health* health() const;
    CharacterController2D* controller() const;
    AIBrain* brain() const;
    // The model's object, or this object when no model is set.
    GameObject& modelObject() const;

    // Called by Health: the death step (brain off, deathSteps, abilities' OnDeath).
    void RunDeathStep();
    // Called by Health on every hit that was taken: the abilities' OnHit.
    void NotifyHit(GameObject* instigator);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class CharacterAbility;
    void AddAbility(CharacterAbility* ability);
    void RemoveAbility(CharacterAbility* ability);
    void InitializeAbilities();
    bool IsGamePaused() const;

    std::vector<CharacterAbility*> abilities_;
    std::any stats_;
    // Found on first use: components may be added in any order.
    mutable Ref<Health> health_;
    mutable Ref<CharacterController2D> controller_;
    mutable Ref<AIBrain> brain_;
    float size_ = 0.0f;
    bool abilitiesInitialized_ = false;
};

}  // namespace ks
