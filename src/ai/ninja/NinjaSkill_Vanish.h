#pragma once
#include "ai/ninja/NinjaSkill_base.h"
#include "platform/core/ListenerList.h"

namespace ks {
class CharacterMovement;
class ParticleSystem;
}  // namespace ks

// Vanishes: the ninja alternates TimeOut seconds in sight with LifeTimeSkill seconds gone, when only a
// trail of particles follows it. The body and the trail swap at once with the puff; a hit brings the
// ninja back at once. While gone it cannot be targeted.
class NinjaSkill_Vanish : public NinjaSkill_base {
public:
    // The trail's particles live this much longer while the ninja stands or creeps.
    static constexpr float kSlowLifetimeFactor = 2.5f;
    static constexpr float kSlowSpeed = 1.0f;

    // The borrowed trail (from the level's vanish pool) and its particles (the trail's first child).
    ks::Ref<ks::GameObject> VanishTemplate;
    ks::Ref<ks::ParticleSystem> VanishPartical;
    ks::Ref<ks::Character> Char;
    float LifeTimeSkill = 5.0f;
    ks::Ref<ks::CharacterMovement> CharMovement;

    bool IsHide() const { return isHide_; }

    // Vanishes (true) or comes back (false); nothing happens when it already is so.
    void HideOut(bool hidden);

    void OnInit() override;
    void OnPerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;
    void OnDeath() override;
    void OnGotHit() override;
    void OnEnable() override;

protected:
    void TakePooled() override;
    void ReturnPooled() override;

private:
    void FollowNinja();
    void ApplyShown(bool hidden);

    bool isHide_ = false;
    float baseLifetimeMin_ = 0.0f;
    float baseLifetimeMax_ = 0.0f;
};
