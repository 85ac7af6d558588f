/*
 * Gives the lobby tabs their shared start and their canvas switch, and fills the ranking tab from
 * the player's profile. StartLayer has to run before the ranking tab's ShowLayer, which reads
 * dataGlobal and shows nothing new without it.
 */
#include "ui/lobby/AbsTabLobby.h"

#include <string>

#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputReceiver.h"
#include "ui/layers/UICanvasController.h"

void AbsTabLobby::StartLayer() {
    dataGlobal = DataManager::instance;
}

void AbsTabLobby::SetCanvasEnableState(bool isActive) {
    if (canvas) canvas->SetEnabled(isActive);
    if (inputReceiver) inputReceiver->SetEnabled(isActive);
}

bool AbsTabLobby::IsCanvasEnabled() const {
    return canvas && canvas->enabled();
}

// Recounts from the profile at each showing, so the labels follow progress made since the last
// one. Wins of {true, false, true} give "Levels won: 2".
void UIRankingController::ShowLayer() {
    if (!dataGlobal || !dataGlobal->userProfile) return;
    const DataPlayer& player = dataGlobal->userProfile->dataPlayer;
    int won = 0;
    for (bool w : player.listLevelWon) won += w ? 1 : 0;
    int achievements = 0;
    // An achievement counts once however large its quantity is: quantities 0, 1 and 3 give 2.
    for (const AchivementInventory& a : player.listAchivementInventory)
        achievements += a.quantity > 0 ? 1 : 0;
    if (txtLevelsWon) txtLevelsWon->SetText("Levels won: " + std::to_string(won));
    if (txtAchievements) txtAchievements->SetText("Achievements earned: " + std::to_string(achievements));
}
