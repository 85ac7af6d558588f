/*
 * Swaps the ninja between in sight and hidden. OnPerformAction counts CountDownTimer down, and a
 * timed change, a hit or leaving the state all go through HideOut, so the target flag, the smoke
 * and the picture change together. Re-enabling restores sight directly, without smoke.
 */
#include "ai/ninja/NinjaSkill_Hiding.h"

#include "platform/core/Engine.h"

void NinjaSkill_Hiding::HideOut(bool hidden) {
    if (hidden == isHide_) return;
    SetCanBeTarget(!hidden);
    // Set before ShowHidden, so an override that reads IsHide() sees the new state.
    isHide_ = hidden;
    ShowSmoke();
    ShowHidden(hidden);
}

void NinjaSkill_Hiding::OnPerformAction() {
    KeepUpWithNinja();
    CountDownTimer -= engine().time().deltaTime;
    if (CountDownTimer > 0.0f) return;
    if (isHide_) {
        HideOut(false);
        CountDownTimer = TimeOut;
    } else {
        HideOut(true);
        CountDownTimer = LifeTimeSkill;
    }
}

void NinjaSkill_Hiding::OnExitState() {
    HideOut(false);
}

void NinjaSkill_Hiding::OnGotHit() {
    // A hit always reveals the ninja, at once, and it stays in sight for a whole visible phase.
    HideOut(false);
    CountDownTimer = TimeOut;
}

void NinjaSkill_Hiding::OnEnable() {
    NinjaSkill_base::OnEnable();
    if (!initialized()) return;
    ResetInSight();
    SetModelVisible(true);
}

void NinjaSkill_Hiding::ResetInSight() {
    isHide_ = false;
    SetCanBeTarget(true);
}
