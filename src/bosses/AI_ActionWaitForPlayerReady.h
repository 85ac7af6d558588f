#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class BossController;

// The boss's opening state: plays its waiting animation until the fight hands it the player.
class AI_ActionWaitForPlayerReady : public ks::AIAction {
public:
    ks::Ref<BossController> controller;
    std::string animWait = "wait";

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
};
