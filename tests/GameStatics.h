#pragma once
#include "PlatformStatics.h"
#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "level/GameManager.h"
#include "level/LightPooling.h"
#include "level/SmokeSkillPooling.h"
#include "map/BoxWall.h"
#include "monetization/AdManager.h"
#include "monetization/AnalyticHelper.h"
#include "monetization/IAPPackController.h"
#include "monetization/ProductDefine.h"
#include "presentation/BossEffects.h"
#include "ui/equipment/ItemInformationScreenController.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"
#include "ui/level/UI_Booster.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/TabViewButtonElement.h"
#include "ui/lobby/TabViewController.h"
#include "ui/rewards/OpenChestController.h"

// Puts every static of the game (and of the platform beneath it) back as a fresh process has it:
// the singletons, the game-over count, the last level's end state, the booster choices, box taps
// and the analytics sink. Every game fixture calls it before and after each test.
inline void ResetGameStatics() {
    ks::ResetPlatformStatics();
    GameManager::ResetStatics();
    LightPooling::ResetStatics();
    SmokeSkillPooling::instant = nullptr;
    DataManager::ResetStatics();
    UICanvasController::Instance = nullptr;
    PopUpController::ResetStatics();
    AudioAssistant::ResetStatics();
    GameoverController::ResetStatics();
    ProductDefine::ResetStatics();
    IAPPackController::ResetStatics();
    AdManager::instance = nullptr;
    UI_Booster::ResetStatics();
    BoxWall::ResetStatics();
    BossEffects::ResetStatics();
    LobbyController::ResetStatics();
    TabViewController::ResetStatics();
    TabViewButtonElement::ResetStatics();
    OpenChestController::ResetStatics();
    ItemInformationScreenController::ResetStatics();
    AnalyticHelper::SetSink({});
    AnalyticHelper::SetScreenSink({});
}
