#pragma once
#include "ai/ninja/NinjaSkill_base.h"

// The hide state of the skills that take the ninja out of sight (under a cover, vanished): it
// alternates TimeOut seconds in sight with LifeTimeSkill seconds hidden, and a hit always brings it
// out at once for a whole visible phase. While hidden it cannot be targeted. Each skill shows the
// change its own way.
class NinjaSkill_Hiding : public NinjaSkill_base {
public:
    ks::Ref<ks::Character> Char;
    // Length of the hidden phase, seconds.
    float LifeTimeSkill = 5.0f;

    bool IsHide() const { return isHide_; }

    // Hides (true) or comes out (false) with a puff of smoke; nothing happens when it already is so.
    void HideOut(bool hidden);

    // Runs the phase clock, switching between in sight and hidden.
    void OnPerformAction() override;
    void OnExitState() override;
    void OnGotHit() override;
    // Back in play, in sight: whatever it was doing when it went out of play is over.
    void OnEnable() override;

protected:
    // Shows a change of the hide state (already made): the body, the cover or trail, their particles.
    virtual void ShowHidden(bool hidden) = 0;
    // Every frame of the skill, before the phase clock: keeps what stands in for the ninja on it.
    virtual void KeepUpWithNinja() {}
    // In sight and a target again, with nothing shown.
    void ResetInSight();

private:
    bool isHide_ = false;
};
