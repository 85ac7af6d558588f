#pragma once
#include "PlatformStatics.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "level/SmokeSkillPooling.h"
#include "map/BoxWall.h"
#include "monetization/AnalyticHelper.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"
#include "ui/level/UI_Booster.h"

// Puts every static of the game (and of the platform beneath it) back as a fresh process has it:
// the singletons, the game-over count, the last level's end state, the booster choices, box taps
// and the analytics sink. Every game fixture calls it before and after each test.
inline void ResetGameStatics() {
    ks::ResetPlatformStatics();
    GameManager::ResetStatics();
    SmokeSkillPooling::instant = nullptr;
    DataManager::ResetStatics();
    UICanvasController::Instance = nullptr;
    GameoverController::ResetStatics();
    UI_Booster::ResetStatics();
    BoxWall::ResetStatics();
    AnalyticHelper::SetSink({});
}
