#pragma once
#include "ai/ninja/NinjaSkill_base.h"
#include "platform/core/RoutineScheduler.h"

class CharacterRotation2D;
namespace ks {
class AIBrain;
class SpriteRenderer;
}  // namespace ks

// Disguises itself as a box while it searches: once its visible phase has run out during a search,
// the ninja stands still as a box for LifeTime seconds, then comes out and ends the search. A brain
// target (the player seen, a troop call) drops the disguise; so does a hit, which also makes the
// ninja a target again at once. While disguised it cannot be
// targeted. Each change shows a puff of smoke and takes effect 0.2 s later.
class NinjaSkill_Camo : public NinjaSkill_base {
public:
    static constexpr float kChangeDelay = 0.2f;

    ks::Ref<CharacterRotation2D> _Rotatement;
    float LifeTime = 5.0f;
    // The borrowed box (from the level's camouflage pool).
    ks::Ref<ks::SpriteRenderer> AmoCover;
    ks::Ref<ks::AIBrain> _brain;
    ks::Ref<ks::Character> Char;

    bool IsCamo() const { return isCamo_; }
    // The disguise asked for last (IsCamo follows it after the delay).
    bool wantsCamo() const { return wantCamo_; }

    // Puts the disguise on or takes it off. A request for what was asked last is ignored.
    void SetCamo(bool on);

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
    ks::Routine I_Change(bool on);
    void ApplyLook(bool on);
    void SetDisguised(bool on);

    bool isCamo_ = false;
    bool wantCamo_ = false;
    ks::RoutineId change_ = 0;
};
