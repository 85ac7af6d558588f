#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
class GameObject;
class Health;
}  // namespace ks

// The boss's own state between its brain's actions: the player it fights, the attack its calculator
// chose last and the health below which it turns crazy. Its death ends the level, exactly once.
class BossController : public ks::Behaviour {
public:
    ks::Ref<ks::Health> health;
    ks::Ref<ks::Character> character;
    // The player; empty until the boss fight begins.
    ks::Ref<ks::GameObject> target;
    // Index of the attack chosen last.
    int indexSkill = 0;
    // Crazy threshold as a fraction of maximum health (the calculator's data replaces it).
    float percentHealth = 0.4f;

    // Stores the player and makes it the boss character's (and brain's) target too.
    void SetTarget(ks::GameObject* newTarget);
    // Current ÷ maximum health (as floats) strictly below percentHealth; tested afresh at each call.
    bool isCrazyUp() const;
    void SetThresholdHealth(float percent) { percentHealth = percent; }
    void SetIndexSkill(int index) { indexSkill = index; }
    // True once the death has announced the end of the level.
    bool hasEndedLevel() const { return endedLevel_; }

    // The boss controller on `object` or on its nearest ancestor, or null.
    static BossController* Find(ks::GameObject& object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBossDeath();

    uint32_t deathListener_ = 0;
    uint64_t showListener_ = 0;
    bool endedLevel_ = false;
};
