#pragma once
#include "ai/ninja/NinjaSkill_Hiding.h"
#include "platform/core/ListenerList.h"
#include "platform/core/RoutineScheduler.h"

namespace ks {
class AIBrain;
class ParticleSystem;
}  // namespace ks

// Hides under a cover: after a random first wait, the ninja alternates TimeOut seconds in sight with
// LifeTimeSkill seconds under its cover. A hit always brings it out at once. While hidden it cannot be
// targeted; the body and the cover swap half a second after the puff of smoke.
class NinjaSkill_Hide : public NinjaSkill_Hiding {
public:
    // Seconds the body and the cover take to swap after the puff.
    static constexpr float kSwapDelay = 0.5f;

    // The borrowed cover (from the level's hide pool).
    ks::Ref<ks::GameObject> HideTemplate;
    ks::Ref<ks::ParticleSystem> HidePartical;

    ks::AIBrain* _brain() const;

    void OnInit() override;
    void OnEnterState() override;
    void OnDeath() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void TakePooled() override;
    void ReturnPooled() override;
    void ShowHidden(bool hidden) override;
    void KeepUpWithNinja() override;

private:
    ks::Routine I_Swap(bool hidden);
    void PlaceCover();

    ks::RoutineId swap_ = 0;
};
