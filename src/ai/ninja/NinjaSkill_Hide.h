#pragma once
#include "ai/ninja/NinjaSkill_base.h"
#include "platform/core/ListenerList.h"
#include "platform/core/RoutineScheduler.h"

namespace ks {
class AIBrain;
class ParticleSystem;
}  // namespace ks

// Hides under a cover: after a random first wait, the ninja alternates TimeOut seconds in sight with
// LifeTimeSkill seconds under its cover. A hit always brings it out at once. While hidden it cannot be
// targeted; the body and the cover swap half a second after the puff of smoke.
class NinjaSkill_Hide : public NinjaSkill_base {
public:
    // Seconds the body and the cover take to swap after the puff.
    static constexpr float kSwapDelay = 0.5f;

    // The borrowed cover (from the level's hide pool).
    ks::Ref<ks::GameObject> HideTemplate;
    ks::Ref<ks::ParticleSystem> HidePartical;
    ks::Ref<ks::Character> Char;
    float LifeTimeSkill = 5.0f;

    bool IsHide() const { return isHide_; }
    ks::AIBrain* _brain() const;

    // Goes under cover (true) or comes out (false); nothing happens when it already is so.
    void HideOut(bool hidden);

    void OnInit() override;
    void OnPerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;
    void OnDeath() override;
    void OnGotHit() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void TakePooled() override;
    void ReturnPooled() override;

private:
    ks::Routine I_Swap(bool hidden);
    void PlaceCover();

    bool isHide_ = false;
    ks::RoutineId swap_ = 0;
};
