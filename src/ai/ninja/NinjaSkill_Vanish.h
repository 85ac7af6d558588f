#pragma once
#include "ai/ninja/NinjaSkill_Hiding.h"
#include "platform/core/ListenerList.h"

namespace ks {
class CharacterMovement;
class ParticleSystem;
}  // namespace ks

// Vanishes: the ninja alternates TimeOut seconds in sight with LifeTimeSkill seconds gone, when only a
// trail of particles follows it. The body and the trail swap at once with the puff; a hit brings the
// ninja back at once. While gone it cannot be targeted.
class NinjaSkill_Vanish : public NinjaSkill_Hiding {
public:
    // The trail's particles live this much longer while the ninja stands or creeps.
    static constexpr float kSlowLifetimeFactor = 2.5f;
    static constexpr float kSlowSpeed = 1.0f;

    // The borrowed trail (from the level's vanish pool) and its particles (the trail's first child).
    ks::Ref<ks::GameObject> VanishTemplate;
    ks::Ref<ks::ParticleSystem> VanishPartical;
    ks::Ref<ks::CharacterMovement> CharMovement;

    void OnInit() override;
    void OnEnterState() override;
    void OnDeath() override;

protected:
    void TakePooled() override;
    void ReturnPooled() override;
    void ShowHidden(bool hidden) override;
    void KeepUpWithNinja() override;

private:
    void FollowNinja();

    float baseLifetimeMin_ = 0.0f;
    float baseLifetimeMax_ = 0.0f;
};
