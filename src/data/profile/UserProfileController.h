#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "data/profile/DataPlayer.h"
#include "data/profile/UserDataSimple.h"
#include "platform/core/Behaviour.h"
#include "platform/storage/Settings.h"

class DataManager;
class EventManager;

// The only writer of the player's progress: each operation changes the in-memory DataPlayer and
// stores the same value before it returns, so the store always matches memory. Sits on the data
// manager's persistent object. Every operation is one saved group; a change that did not reach the
// disk is read back from the store, so memory never shows what the store does not hold.
class UserProfileController : public ks::Behaviour {
public:
    // Profile writes that land together or not at all: a spend and its grant (coins for an item) go
    // in one Transaction so a kill between them loses neither. Operations made while one is open
    // join it; their notifications are raised when the outermost one ends, after the store. When the
    // group does not land (cancelled, or the disk refused it) every field it touched is read back
    // from the store. Transactions nest: an inner one joins the outer, and cancelling it drops both.
    class Transaction {
    public:
        explicit Transaction(UserProfileController& profile);
        // Cancels the group unless Commit was called.
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Writes the group. True when everything made inside it is on disk (an inner transaction
        // answers true once joined; the outermost one gives the real answer). Later calls repeat it.
        bool Commit();

    private:
        friend class UserProfileController;
        bool Finish(bool commit);

        UserProfileController& profile_;
        Transaction* outer_ = nullptr;
        ks::Settings* store_ = nullptr;
        std::optional<ks::SettingsGroup> group_;
        int lostBefore_ = 0;
        bool done_ = false;
        bool landed_ = false;
        bool broken_ = false;  // an inner one was cancelled: the outermost group is dropped
        std::vector<std::function<void()>> rereads_;
        std::vector<std::function<void()>> notifications_;
    };

    DataPlayer dataPlayer;
    DataManager* dataController = nullptr;
    bool isInit = false;

    // Once per run: the day renewal, the first-run profile when needed, then the player data from
    // the store. The set-up runs only on a store that holds no profile at all; a missing or
    // unreadable first-play flag beside a profile is logged and set again, and the profile is kept.
    // The set-up lands as one group: when it cannot be saved the starting profile is given for this
    // run only (the failure shows through ProfileSave::IsSaveFailed) and the next start sets it up
    // again. A stored current character that is not owned reads as character 1.
    void Init(DataManager* controller);

    // True while the first-run marker is 0 or absent.
    bool IsFirstTimePlayGame() const;
    // Stores the first-run marker and marks every pending version as done.
    void MarkAsNotFirstTime();
    // Writes the starting profile to the store (character 1, gun 100 equipped, 1000 coins, 100 gems).
    void SetUpDataFirstTime();

    // --- base data and level progress ---
    // Adds `amount` (negative to spend) to a counted kind, in 64 bits clamped to the int range;
    // IS_BOUGHT_STARTER_PACK marks the pack bought whatever the amount. Stores, then raises
    // SendUpdateBaseDataUser. A kind outside the table changes, stores and raises nothing.
    void UpdateBaseItem(USER_DATA_SIMPLE kind, int amount);
    // The kind's value; 0 for TIME_PLAY_SAVED, IS_BOUGHT_STARTER_PACK and kinds outside the table.
    int GetBaseItem(USER_DATA_SIMPLE kind) const;
    // Chooses the character the player plays; stores and raises SendUpdateBaseDataUser.
    void UpdateCurrentIDCharacter(int id);
    // Raises the last level reached; a lower index changes and raises nothing.
    void UpdateLastLevelReached(int index);
    // Marks the tutorial played.
    void SetPlayedTutorial();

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

    // --- items and equipment ---
    // The inventory record of an equipment id (its type's list at the id's index), or null for an
    // id that no item map holds or a list that does not reach it.
    const AbsKorvaneItemInventory* GetItemInventory(int id) const;
    // Whether the item is owned (quantity above 0).
    bool IsThisItemUnlocked(int id) const;
    // Owns the item with this level and rank: quantity 1 (set, not added), level and rank
    // overwritten, the three keys in one group; raises SendUpdateAddNewItem. An id that is no
    // catalogue item changes nothing.
    void AddNewItem(int id, int level, int rank);
    // Takes the item out of the inventory: quantity, level and rank 0, in one group. An id that is
    // no catalogue item changes nothing. The caller unequips it first.
    void RemoveItem(int id);
    // Equips `id` in `slot` (0 to 5) and stores it; a slot outside 0 to 5 is ignored.
    void SetSlotEquipment(int slot, int id);
    // Empties a slot; the gun slot (0) gets the starting gun 100 back and is never empty.
    void UnEquipItem(int slot);
    // How many items of the type are owned; 0 for a type outside 0 to 5.
    int AmountItemAvailable(int type) const;
    bool IsHaveThisItemType(int type) const;

    // --- characters ---
    bool IsHaveThisCharacter(int id) const;
    // The owned character's record, or null.
    const CharacterInventory* GetCharacterInventory(int id) const;
    // Owns the character (quantity 1), raises SendUpdateCharacterOwn with the number owned, then
    // runs the character-count ladder. A character already owned changes nothing.
    void AddNewCharacter(int id);

    // --- achievements ---
    bool IsHaveThisAchivement(int id) const;
    const AchivementInventory* GetAchivementInventory(int id) const;
    int GetAchivementQuantity(int id) const;
    // Adds to the achievement's count (a record is made when absent), stores it, then runs
    // UpdateAchivement. Counts are added in 64 bits and clamped to the int range.
    void AddQuantityAchivement(int id, int amount);
    // For the wins achievement (500): runs the wins ladder with its count.
    void UpdateAchivement(int id);
    // The ladders: each awards, in order, every step whose threshold the total reaches and that the
    // player does not hold yet (through the data manager's YouGetNewAchivement when there is one).
    void UpdateAchivementUnite(int totalCharacterOwn);
    void UpdateAchivementImPro(int totalMatchWin);
    void UpdateAchivementArrowToTheKnee(int totalDamage);
    void UpdateAchivementFruitSlayer(int totalAppleKill);
    void UpdateAchivementGreateHunter(int totalBirdKill);
    void UpdateAchivementComeBack(int totalChestOpen);

    // The event manager the operations raise, or null (a profile started without a data manager).
    EventManager* GetEventManager() const;
    // Raises SendGetNewAchivement(id) when it has listeners (after the open transaction, if any).
    void NotifyNewAchivement(int id);

private:
    // The starting profile and the first-play flag in one group; true when it is on disk.
    bool RunFirstPlaySetUp();
    // The starting values in memory only (a set-up that could not be saved).
    void GiveStartingProfileForThisRun();
    AbsKorvaneItemInventory* FindItem(int id);
    // A new local day since the last renewal: one more day played and the day's free spins, with
    // the day counter (store only; the record is loaded afterwards). The caller holds the group.
    void RenewDay();
    // A stored character that is not owned plays as character 1 (memory only).
    void ChooseOwnedCharacter();
    // Inside an open transaction: remembers how to read a touched field back, and queues a
    // notification until the outermost one ends.
    void Touch(std::function<void()> reread);
    void Notify(std::function<void(EventManager&)> raise);
    void RunLadder(const std::vector<std::pair<int, int>>& steps, int total);

    Transaction* openTransaction_ = nullptr;
};
