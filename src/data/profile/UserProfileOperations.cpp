// The profile's changes to base data, level progress, items, equipment and characters. Each one is a
// Transaction: stored first, read back if the store refused it, and announced last.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/catalogue/DataConfig.h"
#include "data/profile/DataManager.h"
#include "data/profile/EventManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"

namespace {

// The gun UnEquipItem puts back into slot 0, so that slot always keeps a weapon id.
constexpr int kStartGun = 100;
constexpr int kSlotCount = 6;

// Adding in 64 bits keeps the sum exact before it is clamped: 2147483000 plus 1000 gives
// 2147484000, stored as 2147483647. The lower bound is the int minimum, not 0, so 50 plus -80
// gives -30; a caller that spends checks the balance first.
int AddClamped(int value, int amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The field a counted kind adds to; null for the kinds UpdateBaseItem does not count.
template <class Player>
auto CountedField(Player& d, USER_DATA_SIMPLE kind) -> decltype(&d.coin) {
    // The return type follows the constness of the player passed in, so GetBaseItem gets a
    // read-only pointer and UpdateBaseItem a writable one from the same table. Each field listed
    // must have the type of coin, or the function does not compile.
    switch (kind) {
        case USER_DATA_SIMPLE::COIN:
            return &d.coin;
        case USER_DATA_SIMPLE::DIAMOND:
            return &d.diamond;
        case USER_DATA_SIMPLE::KEY_CRATE_NORMAL:
            return &d.keyCrateNormal;
        case USER_DATA_SIMPLE::KEY_CRATE_MILITARY:
            return &d.keyCrateMilitary;
        case USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY:
            return &d.amountFreeSpinToday;
        case USER_DATA_SIMPLE::BOOSTER_HP:
            return &d.boosterHp;
        case USER_DATA_SIMPLE::BOOSTER_DMG:
            return &d.boosterDmg;
        case USER_DATA_SIMPLE::BOOSTER_ARMOR:
            return &d.boosterArmor;
        case USER_DATA_SIMPLE::BOOSTER_MS:
            return &d.boosterMs;
        case USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE:
            return &d.amountKeyToOpenCrateNew;
        case USER_DATA_SIMPLE::AMOUNT_CRATE_NEW:
            return &d.amountCrateNew;
        case USER_DATA_SIMPLE::TIME_PLAY_SAVED:
            return &d.timePlaySavedInSecond;
        default:
            return nullptr;
    }
}

// Reads a kind back as DataPlayer::LoadData reads it.
int ReadKind(USER_DATA_SIMPLE kind) {
    // Used only to restore a field after a group did not land. The getter chosen for a kind has to
    // stay the one the load uses, otherwise the restored value could differ from what the next
    // start shows.
    switch (kind) {
        case USER_DATA_SIMPLE::COIN:
        case USER_DATA_SIMPLE::BOOSTER_HP:
        case USER_DATA_SIMPLE::BOOSTER_DMG:
        case USER_DATA_SIMPLE::BOOSTER_ARMOR:
        case USER_DATA_SIMPLE::BOOSTER_MS:
            return PlayerPrefManager::GetDataUserSimpleCount(kind);
        default:
            return PlayerPrefManager::GetDataUserSimple(kind);
    }
}

// Counts records, not the sum of their quantities: quantities 1, 0, 1 give 2. The list size would
// be wrong here, because a removed item keeps its record with quantity 0.
template <class Record>
int CountOwned(const std::vector<Record>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Record& r) { return r.quantity != 0; }));
}

// The pointer leads into the vector's own storage, so it is good only until that list grows or is
// reloaded. An index outside the list gives null.
template <class Record>
AbsKorvaneItemInventory* AtMutable(std::vector<Record>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

EventManager* UserProfileController::GetEventManager() const {
    return dataController ? dataController->eventManager : nullptr;
}

// The reread runs only if the outermost transaction does not land, possibly long after the
// operation returned. It must therefore capture ids and kinds, not pointers to records. Touching
// one field twice in a group is harmless, since both rereads fetch the same stored value. With no
// transaction open the reread is dropped.
void UserProfileController::Touch(std::function<void()> reread) {
    if (openTransaction_) openTransaction_->rereads_.push_back(std::move(reread));
}

// The event manager is looked up when the call runs, not when it is queued. Queued calls also run
// when the group did not land, after the rereads, so a listener that reads the profile then sees
// the restored values.
void UserProfileController::Notify(std::function<void(EventManager&)> raise) {
    auto call = [this, raise = std::move(raise)] {
        if (EventManager* events = GetEventManager()) raise(*events);
    };
    if (openTransaction_)
        openTransaction_->notifications_.push_back(std::move(call));
    else
        call();
}

// With 1000 coins and an amount of -300, memory and store both get 700; if the disk refuses the
// group, the reread brings 1000 back. Inside an open outer group a second call builds on the 700
// already in memory.
void UserProfileController::UpdateBaseItem(USER_DATA_SIMPLE kind, int amount) {
    int* field = CountedField(dataPlayer, kind);
    // The starter pack is a flag without a counted field, so a null field is expected for it and
    // must not be rejected here.
    if (!field && kind != USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) {
        ks::Log::Warning("profile: UpdateBaseItem ignores kind " + std::to_string(static_cast<int>(kind)));
        return;
    }
    Transaction t(*this);
    if (kind == USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) {
        dataPlayer.isBoughtStarterPack = true;
        PlayerPrefManager::SetDataUserSimple(kind, 1);
        Touch([this] {
            dataPlayer.isBoughtStarterPack =
                PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) == 1;
        });
    } else {
        *field = AddClamped(*field, amount);
        // The new total is written, not the amount, so the store needs no addition of its own.
        PlayerPrefManager::SetDataUserSimple(kind, *field);
        // The field is looked up again from the kind when the reread runs, and the table is known
        // to hold it because the null case has already returned.
        Touch([this, kind] { *CountedField(dataPlayer, kind) = ReadKind(kind); });
    }
    Notify([kind](EventManager& e) { e.SendUpdateBaseDataUser.Raise(kind); });
    t.Commit();
}

int UserProfileController::GetBaseItem(USER_DATA_SIMPLE kind) const {
    // This test has to come before the lookup: CountedField does know this kind, because
    // UpdateBaseItem adds to it, and would return the real total.
    if (kind == USER_DATA_SIMPLE::TIME_PLAY_SAVED) return 0;
    const int* field = CountedField(dataPlayer, kind);
    return field ? *field : 0;
}

// The id is stored as given, without an ownership test; an id that is not owned is replaced by
// character 1 only at the next Init.
void UserProfileController::UpdateCurrentIDCharacter(int id) {
    Transaction t(*this);
    dataPlayer.currentChooseCharacterID = id;
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID, id);
    Touch([this] {
        dataPlayer.currentChooseCharacterID =
            PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID);
    });
    Notify([](EventManager& e) { e.SendUpdateBaseDataUser.Raise(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID); });
    t.Commit();
}

void UserProfileController::UpdateLastLevelReached(int index) {
    // An equal index passes. With 7 reached, 6 returns here, 7 is stored and announced again, and
    // 8 moves the mark.
    if (index < dataPlayer.lastLevelReached) return;
    Transaction t(*this);
    dataPlayer.lastLevelReached = index;
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::LAST_LEVEL_REACHED, index);
    Touch([this] {
        dataPlayer.lastLevelReached =
            PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::LAST_LEVEL_REACHED);
    });
    Notify([](EventManager& e) { e.SendUpdateBaseDataUser.Raise(USER_DATA_SIMPLE::LAST_LEVEL_REACHED); });
    t.Commit();
}

// Raises no event, so a screen that depends on the flag has to read it from dataPlayer.
void UserProfileController::SetPlayedTutorial() {
    Transaction t(*this);
    dataPlayer.isPlayedTutorial = true;
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL, 1);
    Touch([this] {
        dataPlayer.isPlayedTutorial =
            PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL) == 1;
    });
    t.Commit();
}

// The shared lookup behind adding, removing and rereading an item. The index is a position within
// one type's list, so the same index can occur in several lists and the type must pick the list.
AbsKorvaneItemInventory* UserProfileController::FindItem(int id) {
    const std::optional<int> index = DataConfig::GetItemIndex(id);
    if (!index) return nullptr;
    switch (DataConfig::GetItemType(id)) {
        case INDEX_TYPE_ITEM::GUN:
            return AtMutable(dataPlayer.listGunInventory, *index);
        case INDEX_TYPE_ITEM::HAT:
            return AtMutable(dataPlayer.listHatInventory, *index);
        case INDEX_TYPE_ITEM::SHIRT:
            return AtMutable(dataPlayer.listShirtInventory, *index);
        case INDEX_TYPE_ITEM::SHOES:
            return AtMutable(dataPlayer.listShoesInventory, *index);
        case INDEX_TYPE_ITEM::BACK_PACK:
            return AtMutable(dataPlayer.listBackpackInventory, *index);
        case INDEX_TYPE_ITEM::GLASSESS:
            return AtMutable(dataPlayer.listGlassesInventory, *index);
    }
    // Reached when the type matches none of the cases; callers treat it like an unknown id.
    return nullptr;
}

// An unknown id has no record and counts as not owned, so callers need no catalogue check of their
// own.
bool UserProfileController::IsThisItemUnlocked(int id) const {
    const AbsKorvaneItemInventory* record = GetItemInventory(id);
    return record && record->quantity > 0;
}

void UserProfileController::AddNewItem(int id, int level, int rank) {
    AbsKorvaneItemInventory* record = FindItem(id);
    if (!record) {
        ks::Log::Warning("profile: AddNewItem: " + std::to_string(id) + " is no item of the catalogue");
        return;
    }
    // A level or rank outside the catalogue's ranges (a bad reward entry) still gives the item, at
    // the nearest level and rank the game can show and upgrade; the next start would read the
    // stored value back as the default otherwise.
    const int keptRank = std::clamp(rank, 0, DataConfig::MAX_RANK_ITEM - 1);
    // MAX_LEVEL_ITEM is itself an allowed level, while MAX_RANK_ITEM is one past the last rank,
    // which is why only the rank bound subtracts 1.
    const int keptLevel = std::clamp(level, 0, DataConfig::MAX_LEVEL_ITEM);
    if (keptRank != rank || keptLevel != level)
        ks::Log::Warning("profile: AddNewItem: item " + std::to_string(id) + " at level " +
                         std::to_string(level) + ", rank " + std::to_string(rank) +
                         " is outside levels 0 to " + std::to_string(DataConfig::MAX_LEVEL_ITEM) +
                         " and ranks 0 to " + std::to_string(DataConfig::MAX_RANK_ITEM - 1) +
                         "; given at level " + std::to_string(keptLevel) + ", rank " +
                         std::to_string(keptRank));
    // From here on the parameters hold the kept values, so the record and the three keys cannot
    // disagree.
    level = keptLevel;
    rank = keptRank;
    // Opened only after the id has been accepted, so a refused id neither starts a group nor
    // cancels one it would have joined. Adding an owned item again overwrites it: level 7 added at
    // level 1 becomes level 1.
    Transaction t(*this);
    record->quantity = 1;
    record->levelOfItem = level;
    record->rankOfItem = rank;
    PlayerPrefManager::SetQuantityItem(id, 1);
    PlayerPrefManager::SetRankItem(id, 0, rank);
    PlayerPrefManager::SetLevelItem(id, 0, level);
    // Quantity, level and rank are restored together, since they were written as one group. The
    // record is found again by id because the list may have changed by the time this runs.
    Touch([this, id] {
        if (AbsKorvaneItemInventory* r = FindItem(id)) {
            r->quantity = PlayerPrefManager::GetQuantityItem(id);
            r->levelOfItem = PlayerPrefManager::GetLevelItemChecked(id, 0);
            r->rankOfItem = PlayerPrefManager::GetRankItemChecked(id, 0);
        }
    });
    Notify([id](EventManager& e) { e.SendUpdateAddNewItem.Raise(id); });
    t.Commit();
}

// The record is zeroed rather than erased: its position in the list is the item's index, and
// erasing it would shift every later item to a wrong id. Equipment slots are not touched and no
// event is raised.
void UserProfileController::RemoveItem(int id) {
    AbsKorvaneItemInventory* record = FindItem(id);
    if (!record) {
        ks::Log::Warning("profile: RemoveItem: " + std::to_string(id) + " is no item of the catalogue");
        return;
    }
    Transaction t(*this);
    record->quantity = 0;
    record->levelOfItem = 0;
    record->rankOfItem = 0;
    PlayerPrefManager::SetQuantityItem(id, 0);
    PlayerPrefManager::SetRankItem(id, 0, 0);
    PlayerPrefManager::SetLevelItem(id, 0, 0);
    Touch([this, id] {
        if (AbsKorvaneItemInventory* r = FindItem(id)) {
            r->quantity = PlayerPrefManager::GetQuantityItem(id);
            r->levelOfItem = PlayerPrefManager::GetLevelItemChecked(id, 0);
            r->rankOfItem = PlayerPrefManager::GetRankItemChecked(id, 0);
        }
    });
    t.Commit();
}

// The id is not checked against the catalogue or the inventory, and 0 stands for an empty slot. No
// event is raised, so the caller refreshes whatever shows the equipment.
void UserProfileController::SetSlotEquipment(int slot, int id) {
    if (slot < 0 || slot >= kSlotCount) {
        ks::Log::Warning("profile: there is no equipment slot " + std::to_string(slot));
        return;
    }
    Transaction t(*this);
    dataPlayer.arrayItemEquipping[static_cast<size_t>(slot)] = id;
    PlayerPrefManager::SetIdItemEquipment(slot, id);
    Touch([this, slot] {
        dataPlayer.arrayItemEquipping[static_cast<size_t>(slot)] =
            PlayerPrefManager::GetIdItemEquipmentChecked(slot);
    });
    t.Commit();
}

// Slot 3 gets 0 and slot 0 gets 100. A slot out of range is passed on and rejected by
// SetSlotEquipment.
void UserProfileController::UnEquipItem(int slot) {
    SetSlotEquipment(slot, slot == 0 ? kStartGun : 0);
}

int UserProfileController::AmountItemAvailable(int type) const {
    switch (type) {
        case 0:
            return CountOwned(dataPlayer.listGunInventory);
        case 1:
            return CountOwned(dataPlayer.listHatInventory);
        case 2:
            return CountOwned(dataPlayer.listShirtInventory);
        case 3:
            return CountOwned(dataPlayer.listShoesInventory);
        case 4:
            return CountOwned(dataPlayer.listBackpackInventory);
        case 5:
            return CountOwned(dataPlayer.listGlassesInventory);
        default:
            return 0;
    }
}

bool UserProfileController::IsHaveThisItemType(int type) const {
    return AmountItemAvailable(type) > 0;
}

// Having a record is what makes a character owned; unlike with items, the quantity is not looked
// at.
bool UserProfileController::IsHaveThisCharacter(int id) const {
    return GetCharacterInventory(id) != nullptr;
}

// The pointer leads into the character list, which AddNewCharacter can reallocate, so it should
// not be kept across that call.
const CharacterInventory* UserProfileController::GetCharacterInventory(int id) const {
    for (const CharacterInventory& c : dataPlayer.listInventoryCharacter)
        if (c.id == id) return &c;
    return nullptr;
}

void UserProfileController::AddNewCharacter(int id) {
    if (IsHaveThisCharacter(id)) {
        // A second record would count the character twice in the ladder and at every later load.
        ks::Log::Warning("profile: character " + std::to_string(id) + " is already owned");
        return;
    }
    // Without a data manager or a shop there is no catalogue to compare with, and the id is
    // accepted unchecked.
    const DataShopController* shop = dataController ? dataController->dataShop.get() : nullptr;
    if (shop && std::none_of(shop->listDataPlayerShop.begin(), shop->listDataPlayerShop.end(),
                             [id](const CharacterShopData& c) { return c.id == id; })) {
        ks::Log::Warning("profile: AddNewCharacter: " + std::to_string(id) +
                         " is no character of the catalogue");
        return;
    }
    Transaction t(*this);
    CharacterInventory record;
    record.id = id;
    record.quantity = 1;
    dataPlayer.listInventoryCharacter.push_back(record);
    PlayerPrefManager::SetQuantityCharacter(id, 1);
    // As a record alone means ownership, undoing the grant means erasing it, not setting its
    // quantity to 0. If the store does hold the character, the record stays.
    Touch([this, id] {
        if (PlayerPrefManager::GetQuantityCharacter(id) > 0) return;
        std::erase_if(dataPlayer.listInventoryCharacter,
                      [id](const CharacterInventory& c) { return c.id == id; });
    });
    const int owned = static_cast<int>(dataPlayer.listInventoryCharacter.size());
    Notify([owned](EventManager& e) { e.SendUpdateCharacterOwn.Raise(owned); });
    t.Commit();
    // A grant that failed on its own has already been erased by the reread, so no achievement is
    // awarded for it. Inside an outer transaction the record is still present, and what the ladder
    // writes joins that outer group.
    if (IsHaveThisCharacter(id))
        UpdateAchivementUnite(static_cast<int>(dataPlayer.listInventoryCharacter.size()));
}
