#pragma once
#include "bosses/BossCalculatorData.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class BossController;

// The thinking state of a boss: waits a random thinking time (shorter when crazy), then lets the
// boss's own rule pick the next attack, publishes it on the controller and reports itself done. The
// brain's attack transitions then read the controller's indexSkill.
class AI_ActionCalculatorAttackBase : public ks::AIAction {
public:
    ks::Ref<BossController> controller;
    // The record this calculator reads; points into the derived calculator's own record.
    Data_BaseCalculateAttack* dataCalculate = nullptr;
    float counter = 0.0f;
    float timeToThink = 0.0f;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    // Chooses the next attack (the base chooses nothing).
    virtual void RandomAttack() {}

protected:
    // The controller's crazy test now (false without a controller).
    bool IsCrazy() const;
    // Counts the thinking time down; at its end chooses and reports done.
    void CountDown();

    Data_BaseCalculateAttack ownData_;
};
