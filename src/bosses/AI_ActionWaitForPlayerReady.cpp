/*
 * Loops the waiting animation and, on each action call, looks for a target on the controller;
 * without a controller it keeps waiting.
 */
#include "bosses/AI_ActionWaitForPlayerReady.h"

#include "bosses/BossController.h"
#include "bosses/BossParts.h"
#include "platform/core/GameObject.h"

void AI_ActionWaitForPlayerReady::Initialization() {
    controller = BossController::Find(gameObject());
}

void AI_ActionWaitForPlayerReady::OnEnterState() {
    BossParts::Play(gameObject(), 0, animWait, true);
}

void AI_ActionWaitForPlayerReady::PerformAction() {
    const BossController* c = controller.Get();
    if (c && c->target.Get()) isDoneAction = true;
}
