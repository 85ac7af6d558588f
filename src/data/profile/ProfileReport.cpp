/*
 * Reads a profile and its play-time recorder into one JSON object without changing either. The
 * values come from the in-memory DataPlayer, while the two play-time figures also need the seconds
 * the recorder has not yet added to the saved total.
 */
#include "data/profile/ProfileReport.h"

#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "data/timers/PlayTimeRecorder.h"

nlohmann::json DescribeProfile(const DataManager* data) {
    // A data manager without a profile gives the same empty object as a null one.
    if (!data || !data->userProfile) return nlohmann::json::object();
    const DataPlayer& p = data->userProfile->dataPlayer;
    nlohmann::json levels = nlohmann::json::array();
    // The played list sets how many levels are shown. A shorter won or lost list reads as false:
    // with 10 played and 8 won entries, index 8 shows won as false.
    for (size_t i = 0; i < p.listLevelPlayed.size(); ++i)
        levels.push_back({{"played", static_cast<bool>(p.listLevelPlayed[i])},
                          {"won", i < p.listLevelWon.size() && p.listLevelWon[i]},
                          {"lost", i < p.listLevelLost.size() && p.listLevelLost[i]}});
    nlohmann::json characters = nlohmann::json::array();
    for (const CharacterInventory& c : p.listInventoryCharacter) characters.push_back(c.id);
    // Without a recorder both figures fall back to zero, so today's time is then just the saved
    // seconds.
    const double unsaved = data->playTime ? data->playTime->GetUnsavedSeconds() : 0.0;
    const double thisRun = data->playTime ? data->playTime->GetSecondsThisRun() : 0.0;
    return {
        {"coins", p.coin},
        {"gems", p.diamond},
        {"chests", {{"new", p.amountCrateNew}, {"keys_to_new", p.amountKeyToOpenCrateNew}}},
        {"keys", {{"normal", p.keyCrateNormal}, {"military", p.keyCrateMilitary}}},
        {"boosters",
         {{"hp", p.boosterHp}, {"dmg", p.boosterDmg}, {"armor", p.boosterArmor}, {"ms", p.boosterMs}}},
        {"current_level", p.currentLevel},
        {"last_level", p.lastLevelReached},
        {"character", p.currentChooseCharacterID},
        {"characters", characters},
        {"equipment", p.arrayItemEquipping},
        {"levels", levels},
        {"free_spins", p.amountFreeSpinToday},
        {"day_play", p.dayPlay},
        // Saved seconds plus the seconds of this run not yet added to them.
        {"play_time_today", static_cast<int>(p.timePlaySavedInSecond + unsaved)},
        {"play_time_this_run", thisRun},
    };
}
