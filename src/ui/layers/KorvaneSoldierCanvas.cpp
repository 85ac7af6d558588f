/*
 * Counts a one-second timer down in fixed steps; the timer is refilled before UpdateEachSecond
 * runs, without carrying the overshoot, so one step ticks at most once.
 */
#include "ui/layers/KorvaneSoldierCanvas.h"

#include "data/profile/DataManager.h"
#include "platform/core/Engine.h"

void KorvaneSoldierCanvas::StartLayer() {
    AbsUICanvas::StartLayer();
    dataGlobal = DataManager::instance;
    counterTime = 1.0f;
}

void KorvaneSoldierCanvas::ShowLayer() {
    if (isOverrideOrder) SetSortOrder(overrideOrder);
}

void KorvaneSoldierCanvas::FixedUpdate() {
    counterTime -= engine().time().fixedDeltaTime;
    if (counterTime > 0.0f) return;
    counterTime = 1.0f;
    UpdateEachSecond();
}
