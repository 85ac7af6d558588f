#pragma once
#include "data/profile/DataPlayer.h"
#include "platform/core/Behaviour.h"

class DataManager;

// The only writer of the player's progress: each operation changes the in-memory DataPlayer and
// stores the same value before it returns, so the store always matches memory. Sits on the data
// manager's persistent object.
class UserProfileController : public ks::Behaviour {
public:
    DataPlayer dataPlayer;
    DataManager* dataController = nullptr;
    bool isInit = false;

    // Once per run: the first-run profile when needed, then the player data from the store. The
    // set-up runs only on a store that holds no profile at all; a missing or unreadable first-play
    // flag beside a profile is logged and set again, and the profile is kept. The set-up lands as
    // one group: when it cannot be saved the starting profile is given for this run only (the
    // failure shows through ProfileSave::IsSaveFailed) and the next start sets it up again.
    void Init(DataManager* controller);

    // True while the first-run marker is 0 or absent.
    bool IsFirstTimePlayGame() const;
    // Stores the first-run marker and marks every pending version as done.
    void MarkAsNotFirstTime();
    // Writes the starting profile to the store (character 1, gun 100 equipped, 1000 coins, 100 gems).
    void SetUpDataFirstTime();

    // The inventory record of an equipment id (its type's list at the id's index), or null for an
    // id that no item map holds or a list that does not reach it.
    const AbsKorvaneItemInventory* GetItemInventory(int id) const;

    // Sets the level's played / won / lost state and stores 1 under its key. An index outside the
    // level list is ignored with a log line.
    void SetLevelPlayed(int index);
    void SetLevelWonFirstTime(int index);
    void SetLevelLostFirstTime(int index);
    // A level's first win: SetLevelWonFirstTime as one saved group. True when it is on disk; when
    // the store did not take it, the level reads as not won again, so memory still matches the store
    // (the failure shows through ProfileSave::IsSaveFailed).
    bool SaveLevelWin(int index);
    // Chooses the level the next game-play scene loads, and stores it.
    void SetCurrentMapChoose(int index);

private:
    // The starting profile and the first-play flag in one group; true when it is on disk.
    bool RunFirstPlaySetUp();
    // The starting values in memory only (a set-up that could not be saved).
    void GiveStartingProfileForThisRun();
};
