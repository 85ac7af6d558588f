/*
 * Times a boss's pause between attacks: entering the state draws a random wait, each frame counts
 * it down, and at zero RandomAttack runs once before the action is marked done.
 */
#include "bosses/AI_ActionCalculatorAttackBase.h"

#include "bosses/BossController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void AI_ActionCalculatorAttackBase::Initialization() {
    if (!dataCalculate) dataCalculate = &ownData_;
    controller = BossController::Find(gameObject());
    // The record holds a percentage and the controller takes a fraction, so 30 becomes 0.3.
    if (BossController* c = controller.Get())
        c->SetThresholdHealth(dataCalculate->percentHealthGoCrazy / 100.0f);
    timeToThink = dataCalculate->timeToThinkMinWhenNormal;
}

bool AI_ActionCalculatorAttackBase::IsCrazy() const {
    const BossController* c = controller.Get();
    return c && c->isCrazyUp();
}

void AI_ActionCalculatorAttackBase::OnEnterState() {
    if (!dataCalculate) dataCalculate = &ownData_;
    const Data_BaseCalculateAttack& d = *dataCalculate;
    ks::Random& random = engine().random();
    // The range is chosen once on entry; a boss that turns crazy during the wait still finishes
    // the time already drawn.
    counter = IsCrazy() ? random.Range(d.timeToThinkMinWhenCrazy, d.timeToThinkMaxWhenCrazy)
                        : random.Range(d.timeToThinkMinWhenNormal, d.timeToThinkMaxWhenNormal);
    timeToThink = counter;
}

void AI_ActionCalculatorAttackBase::PerformAction() {
    CountDown();
}

void AI_ActionCalculatorAttackBase::CountDown() {
    if (isDoneAction) return;
    counter -= engine().time().deltaTime;
    if (counter > 0.0f) return;
    // Chosen before the done flag is set, so the attack is ready when the brain sees the action
    // finished.
    RandomAttack();
    isDoneAction = true;
}
