/*
 * Chooses the opening scene and its first layer from one saved flag, then passes both to the data
 * manager's loader. Without a data manager or profile it logs an error and starts no load.
 */
#include "ui/lobby/StartSceneManager.h"

#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "ui/lobby/LobbyController.h"

StartSceneManager::Route StartSceneManager::GetRoute(bool isPlayedTutorial) {
    if (isPlayedTutorial) return {kLobbySceneName, UICanvasKey::CANVAS_LOBBY};
    return {std::string(StringHelper::SCENE_NAME_GAMEPLAY), UICanvasKey::TUTORIAL};
}

void StartSceneManager::Start() {
    DataManager* data = DataManager::instance;
    if (!data || !data->userProfile)
        return ks::Log::Error("start: no player data; staying on the start scene");
    const Route route = GetRoute(data->userProfile->dataPlayer.isPlayedTutorial);
    // Set before the load begins, and only on the lobby route; a tutorial start leaves the flag as
    // it was.
    if (route.firstLayer == UICanvasKey::CANVAS_LOBBY) LobbyController::IsAllowShowPopUp = true;
    data->LoadLevel(route.scene, route.firstLayer);
}
