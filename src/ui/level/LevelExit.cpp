/*
 * Leads out of a level by choosing a scene and a first layer and passing both to
 * DataManager::LoadLevel. Flags and progress are written before the load is asked for, because the
 * next level's HUD reads the booster flag when it starts. ShowInterIfAllowed runs last, after the
 * load request.
 */
#include "ui/level/LevelExit.h"

#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "monetization/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LevelExit::Load(const std::string& scene, UICanvasKey first) {
    DataManager* data = DataManager::instance;
    if (!data) return ks::Log::Error("level exit: no data manager to load " + scene);
    data->LoadLevel(scene, first);
}

void LevelExit::GoHome() {
    DataManager* data = DataManager::instance;
    const std::string lobby(StringHelper::SCENE_NAME_LOBBY);
    if (data && data->engine().HasScene(lobby))
        Load(lobby, UICanvasKey::CANVAS_LOBBY);
    else
        Load(std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::INGAME);
    ShowInterIfAllowed();
}

void LevelExit::Replay() {
    if (DataManager* data = DataManager::instance) data->isAllowShowBoosterInGamePlayScene = true;
    Load(std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::INGAME);
    ShowInterIfAllowed();
}

void LevelExit::GoNextLevel() {
    DataManager* data = DataManager::instance;
    if (!data || !data->userProfile) return;
    data->isAllowShowBoosterInGamePlayScene = true;
    data->isPassCurrentLevel = false;
    // From level 4 both the last level reached and the chosen map become 5.
    const int next = data->userProfile->dataPlayer.currentLevel + 1;
    {
        // Both profile updates are grouped so they are committed together; leaving the block ends
        // the transaction before the load.
        UserProfileController::Transaction group(*data->userProfile);
        data->userProfile->UpdateLastLevelReached(next);
        data->userProfile->SetCurrentMapChoose(next);
        group.Commit();
    }
    Load(std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::INGAME);
    ShowInterIfAllowed();
}

void LevelExit::ShowInterIfAllowed() {
    if (GameManager::IsAllowShowInterAds() && AdManager::instance) AdManager::instance->ShowInter();
}
