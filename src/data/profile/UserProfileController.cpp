/*
 * Starts the player's profile and carries out its level and item operations. Init renews the day,
 * sets up a first-time store or keeps an existing one, and then loads the stored values into
 * dataPlayer; later operations change dataPlayer and the store together. Writes that belong
 * together share a ProfileSave or a Transaction, so they land as a whole. After a failed save,
 * memory is brought back to the stored state, except for the starting profile, which is kept for
 * the current run.
 */
#include "data/profile/UserProfileController.h"

#include <algorithm>
#include <climits>
#include <string>

#include "data/catalogue/DataConfig.h"
#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/ProfileSave.h"
#include "data/timers/DayPlayCounter.h"
#include "platform/core/Log.h"

namespace {

constexpr int kStartCharacter = 1;
constexpr int kStartGun = 100;
constexpr int kStartCoins = 1000;
constexpr int kStartGems = 100;

// Returns the record as its base type, or null when the index is outside the list. The pointer is
// valid only until that list changes.
template <class Record>
const AbsKorvaneItemInventory* At(const std::vector<Record>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// A stored level index must name an entry of the level lists; a stray one is logged, not written.
bool SetLevelFlag(std::vector<bool>& list, int index, const char* what) {
    // Checked before the cast to size_t, where -1 would turn into a huge index. With 10 levels, 0
    // to 9 pass.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        ks::Log::Warning(std::string("profile: level ") + std::to_string(index) + " has no " + what +
                         " state (levels 0 to " + std::to_string(static_cast<int>(list.size()) - 1) + ")");
        return false;
    }
    // Changes memory only. The caller writes the store.
    list[static_cast<size_t>(index)] = true;
    return true;
}

}  // namespace

void UserProfileController::Init(DataManager* controller) {
    // A second call does nothing, even with another controller.
    if (isInit) return;
    // Asked before the renewal writes its day count, which would read as progress.
    const bool holdsProfile = PlayerPrefManager::HasAnyProfileKey();
    // On a store about to be set up the day counter is written in the set-up's own group, so a
    // killed first start leaves the whole starting profile or nothing.
    if (!IsFirstTimePlayGame() || holdsProfile) {
        ProfileSave save;
        RenewDay();
        if (!save.Commit())
            ks::Log::Error("profile: the new day could not be saved (" + save.GetError() +
                           "); it renews at the next start");
    }
    isInit = true;
    // Only the pointer is kept, so the controller must outlive its use by this profile.
    dataController = controller;
    bool startingProfileSaved = true;
    if (!IsFirstTimePlayGame()) {
        for (std::string_view v : DataConfig::UPDATE_VERSION_NEED_CHANGE)
            if (PlayerPrefManager::IsFirstTimeUpdate(v)) PlayerPrefManager::MarkAsNotFirstTimeUpdate(v);
    } else if (holdsProfile) {
        // A lost or damaged flag must not cost the player the progress that is plainly there.
        ks::Log::Warning("profile: the first-play flag \"" +
                         std::string(PlayerPrefManager::keyFirstTimePlay) +
                         "\" is missing or unreadable but the store holds a profile; keeping the profile");
        MarkAsNotFirstTime();
    } else {
        startingProfileSaved = RunFirstPlaySetUp();
    }
    // Loaded after the set-up so that the values just written are the ones read.
    if (controller && controller->dataShop) dataPlayer.LoadData(*controller->dataShop);
    // Comes after the load, so that loading a store without the starting values cannot replace the
    // ones given here.
    if (!startingProfileSaved) GiveStartingProfileForThisRun();
    // Needs the loaded character list, and the starting character if the set-up could not be
    // saved, so it comes last.
    if (controller && controller->dataShop) ChooseOwnedCharacter();
}

// Both callers hold an open ProfileSave, which keeps the day count, the spins and the day mark
// together.
void UserProfileController::RenewDay() {
    DayPlayCounter day{std::string(PlayerPrefManager::keyDayPlayCounterMain)};
    if (day.IsNextDayCome()) {
        const int played = PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::DAY_PLAY, 1);
        // The count stays at INT_MAX instead of overflowing.
        PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::DAY_PLAY,
                                             played == INT_MAX ? played : played + 1);
        // Set to the daily maximum, not added to what is left, so unused spins do not pile up.
        PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY,
                                             DataConfig::MAX_FREE_SPIN_A_DAY);
        // Part of the same group: if the save fails the day mark is lost too, and the next start
        // renews again.
        day.SaveToday();
    }
}

void UserProfileController::ChooseOwnedCharacter() {
    if (IsHaveThisCharacter(dataPlayer.currentChooseCharacterID)) return;
    ks::Log::Warning("profile: the chosen character " + std::to_string(dataPlayer.currentChooseCharacterID) +
                     " is not owned; playing character " + std::to_string(kStartCharacter));
    // Changes this run's choice only and writes nothing to the store.
    dataPlayer.currentChooseCharacterID = kStartCharacter;
}

// The starting values and the first-play flag share one group. If it fails, the flag stays unset
// as well, so the next start runs the set-up again instead of finding a marked but empty profile.
bool UserProfileController::RunFirstPlaySetUp() {
    ProfileSave save;
    RenewDay();
    SetUpDataFirstTime();
    MarkAsNotFirstTime();
    if (save.Commit()) return true;
    ks::Log::Error("profile: the starting profile could not be saved (" + save.GetError() +
                   "); it is kept for this run only and set up again at the next start");
    return false;
}

// Mirrors SetUpDataFirstTime in memory, without touching the store. A change to the starting
// values has to be made in both.
void UserProfileController::GiveStartingProfileForThisRun() {
    dataPlayer.coin = kStartCoins;
    dataPlayer.diamond = kStartGems;
    dataPlayer.currentChooseCharacterID = kStartCharacter;
    // Adds the character only when it is missing, so the list does not get two records with one
    // id.
    if (!std::any_of(dataPlayer.listInventoryCharacter.begin(), dataPlayer.listInventoryCharacter.end(),
                     [](const CharacterInventory& c) { return c.id == kStartCharacter; })) {
        CharacterInventory character;
        character.id = kStartCharacter;
        character.quantity = 1;
        dataPlayer.listInventoryCharacter.push_back(character);
    }
    // The gun's record must already be in the list. When the list is empty this changes nothing.
    for (WeaponInventory& gun : dataPlayer.listGunInventory)
        if (gun.id == kStartGun) gun.quantity = 1;
    dataPlayer.arrayItemEquipping[0] = kStartGun;
}

bool UserProfileController::IsFirstTimePlayGame() const {
    // A missing flag reads as 0 and so counts as a first play, which is why Init also checks for
    // existing profile keys.
    return PlayerPrefManager::GetInt(PlayerPrefManager::keyFirstTimePlay, 0) == 0;
}

void UserProfileController::MarkAsNotFirstTime() {
    PlayerPrefManager::SetInt(PlayerPrefManager::keyFirstTimePlay, 1);
    // A new profile has nothing to update from, so the listed versions are marked as handled at
    // once.
    for (std::string_view v : DataConfig::UPDATE_VERSION_NEED_CHANGE)
        PlayerPrefManager::MarkAsNotFirstTimeUpdate(v);
}

// Writes the store only. The values reach dataPlayer through LoadData, which Init calls
// afterwards.
void UserProfileController::SetUpDataFirstTime() {
    PlayerPrefManager::SetQuantityCharacter(kStartCharacter, 1);
    PlayerPrefManager::SetQuantityItem(kStartGun, 1);
    PlayerPrefManager::SetIdItemEquipment(0, kStartGun);
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID, kStartCharacter);
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::COIN, kStartCoins);
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::DIAMOND, kStartGems);
}

// The id gives two things: its type selects the list and its index the position in it. Each list
// must therefore keep the index order of DataConfig. An unknown id or a list that is too short
// gives null.
const AbsKorvaneItemInventory* UserProfileController::GetItemInventory(int id) const {
    const std::optional<int> index = DataConfig::GetItemIndex(id);
    if (!index) return nullptr;
    switch (DataConfig::GetItemType(id)) {
        case INDEX_TYPE_ITEM::GUN:
            return At(dataPlayer.listGunInventory, *index);
        case INDEX_TYPE_ITEM::HAT:
            return At(dataPlayer.listHatInventory, *index);
        case INDEX_TYPE_ITEM::SHIRT:
            return At(dataPlayer.listShirtInventory, *index);
        case INDEX_TYPE_ITEM::SHOES:
            return At(dataPlayer.listShoesInventory, *index);
        case INDEX_TYPE_ITEM::BACK_PACK:
            return At(dataPlayer.listBackpackInventory, *index);
        case INDEX_TYPE_ITEM::GLASSESS:
            return At(dataPlayer.listGlassesInventory, *index);
    }
    return nullptr;
}

// A level flag is one saved group like every other operation: when it does not reach the disk the
// flag is read back from the store, so memory never shows a state the next start will not.
void UserProfileController::SetLevelPlayed(int index) {
    // A refused index returns before a transaction is opened, so nothing is written.
    if (!SetLevelFlag(dataPlayer.listLevelPlayed, index, "played")) return;
    Transaction t(*this);
    PlayerPrefManager::SetStateLevelPlayed(index);
    // Reads back this one flag, so the other levels keep their state.
    Touch([this, index] {
        dataPlayer.listLevelPlayed[static_cast<size_t>(index)] =
            PlayerPrefManager::GetStateLevelPlayed(index);
    });
    t.Commit();
}

void UserProfileController::SetLevelWonFirstTime(int index) {
    if (!SetLevelFlag(dataPlayer.listLevelWon, index, "won")) return;
    Transaction t(*this);
    PlayerPrefManager::SetStateLevelWon(index);
    // The index was checked above, so the read-back stays within the list.
    Touch([this, index] {
        dataPlayer.listLevelWon[static_cast<size_t>(index)] = PlayerPrefManager::GetStateLevelWon(index);
    });
    t.Commit();
}

// Uses a ProfileSave instead of a Transaction, because the caller needs to know whether the win
// reached the disk.
bool UserProfileController::SaveLevelWin(int index) {
    ProfileSave save;
    // Leaving here without Commit drops the still empty group.
    if (!SetLevelFlag(dataPlayer.listLevelWon, index, "won")) return false;
    PlayerPrefManager::SetStateLevelWon(index);
    if (save.Commit()) return true;
    dataPlayer.listLevelWon[static_cast<size_t>(index)] = false;
    ks::Log::Error("profile: the win of level " + std::to_string(index) + " was not saved (" +
                   save.GetError() + ")");
    return false;
}

// Follows the same steps as the played and won flags: memory first, then the store, then the
// read-back registered before the commit that may need it.
void UserProfileController::SetLevelLostFirstTime(int index) {
    if (!SetLevelFlag(dataPlayer.listLevelLost, index, "lost")) return;
    Transaction t(*this);
    PlayerPrefManager::SetStateLevelLost(index);
    Touch([this, index] {
        dataPlayer.listLevelLost[static_cast<size_t>(index)] = PlayerPrefManager::GetStateLevelLost(index);
    });
    t.Commit();
}

void UserProfileController::SetCurrentMapChoose(int index) {
    Transaction t(*this);
    dataPlayer.currentLevel = index;
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL, index);
    // Reads the level from the store instead of remembering the old value, so memory ends up with
    // what the next start will load.
    Touch([this] {
        dataPlayer.currentLevel = PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL);
    });
    t.Commit();
}
