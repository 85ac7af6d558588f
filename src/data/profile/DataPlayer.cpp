/*
 * Copies the stored settings into the player record in memory: single values first, then owned
 * things, equipped slots and level results. The lists are driven by the catalogue, so a stored
 * item whose id is not in it is not loaded. Characters and achievements get a record only when
 * held, while equipment gets one for every catalogue entry, even at quantity 0. Each list is
 * emptied before it is filled, so loading again does not duplicate records.
 */
#include "data/profile/DataPlayer.h"

#include "data/catalogue/DataShopController.h"
#include "data/profile/PlayerPrefManager.h"

namespace {

int Simple(USER_DATA_SIMPLE kind) {
    return PlayerPrefManager::GetDataUserSimple(kind);
}

// Counts of things owned: a negative stored count reads as 0 (logged).
int Count(USER_DATA_SIMPLE kind) {
    return PlayerPrefManager::GetDataUserSimpleCount(kind);
}

// One record per catalogue entry, in catalogue order, with the stored quantity, level and rank.
template <class Record, class Entry>
void LoadItems(const std::vector<Entry>& entries, std::vector<Record>& out) {
    out.clear();
    out.reserve(entries.size());
    for (const Entry& e : entries) {
        Record r;
        r.Init();
        r.id = e.id;
        // The record starts at quantity 0, so adding a stored 3 gives exactly 3.
        r.AddItem(PlayerPrefManager::GetQuantityItem(e.id));
        r.levelOfItem = PlayerPrefManager::GetLevelItemChecked(e.id, 0);
        r.rankOfItem = PlayerPrefManager::GetRankItemChecked(e.id, 0);
        out.push_back(r);
    }
}

}  // namespace

void DataPlayer::LoadData(const DataShopController& dataShop) {
    idUser = Simple(USER_DATA_SIMPLE::ID_PLAYER);
    coin = Count(USER_DATA_SIMPLE::COIN);
    diamond = Simple(USER_DATA_SIMPLE::DIAMOND);
    dayPlay = Simple(USER_DATA_SIMPLE::DAY_PLAY);
    keyCrateNormal = Simple(USER_DATA_SIMPLE::KEY_CRATE_NORMAL);
    keyCrateMilitary = Simple(USER_DATA_SIMPLE::KEY_CRATE_MILITARY);
    currentChooseCharacterID = Simple(USER_DATA_SIMPLE::CURRENT_CHARACTER_ID);
    amountFreeSpinToday = Simple(USER_DATA_SIMPLE::AMOUNT_FREE_SPIN_TODAY);
    currentLevel = Simple(USER_DATA_SIMPLE::CURRENT_LEVEL);
    lastLevelReached = Simple(USER_DATA_SIMPLE::LAST_LEVEL_REACHED);
    boosterHp = Count(USER_DATA_SIMPLE::BOOSTER_HP);
    boosterDmg = Count(USER_DATA_SIMPLE::BOOSTER_DMG);
    boosterArmor = Count(USER_DATA_SIMPLE::BOOSTER_ARMOR);
    boosterMs = Count(USER_DATA_SIMPLE::BOOSTER_MS);
    amountKeyToOpenCrateNew = Simple(USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE);
    amountCrateNew = Simple(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW);
    // Only a stored 1 reads as true; 0 or 2 gives false.
    isPlayedTutorial = Simple(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL) == 1;
    isBoughtStarterPack = Simple(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK) == 1;
    timePlaySavedInSecond = Simple(USER_DATA_SIMPLE::TIME_PLAY_SAVED);
    // The audio settings are stored the other way round from the flags above: 0 means on, and any
    // other value means off.
    isOnMusic = PlayerPrefManager::GetSettingOnMusic() == 0;
    isOnSound = PlayerPrefManager::GetSettingOnSound() == 0;

    listInventoryCharacter.clear();
    // Entries not held are skipped, so a position here is not a catalogue position. Ids 1, 2 and 3
    // held 1, 0 and 2 times give two records, the second with id 3; look records up by id.
    for (const auto& c : dataShop.listDataPlayerShop)
        if (int q = PlayerPrefManager::GetQuantityCharacter(c.id); q > 0) {
            CharacterInventory r;
            r.id = c.id;
            r.quantity = q;
            listInventoryCharacter.push_back(r);
        }
    listAchivementInventory.clear();
    for (const auto& a : dataShop.listAchivementData)
        if (int q = PlayerPrefManager::GetQuantityAchivement(a.id); q > 0) {
            AchivementInventory r;
            r.id = a.id;
            r.quantity = q;
            listAchivementInventory.push_back(r);
        }
    LoadItems(dataShop.listHatShopData, listHatInventory);
    LoadItems(dataShop.listShirtShopData, listShirtInventory);
    LoadItems(dataShop.listShoeShopData, listShoesInventory);
    LoadItems(dataShop.listGlassesShopData, listGlassesInventory);
    // The gloves are kept in listBackpackInventory.
    LoadItems(dataShop.listGloveShopData, listBackpackInventory);
    LoadItems(dataShop.listWeaponShopData, listGunInventory);
    for (int s = 0; s < static_cast<int>(arrayItemEquipping.size()); ++s)
        arrayItemEquipping[s] = PlayerPrefManager::GetIdItemEquipmentChecked(s);

    listLevelPlayed.clear();
    listLevelWon.clear();
    listLevelLost.clear();
    // The three lists grow together, so index i means the same stage in each; a catalogue of 3
    // stages gives three lists of length 3.
    for (int i = 0; i < dataShop.GetStageCount(); ++i) {
        listLevelPlayed.push_back(PlayerPrefManager::GetStateLevelPlayed(i));
        listLevelWon.push_back(PlayerPrefManager::GetStateLevelWon(i));
        listLevelLost.push_back(PlayerPrefManager::GetStateLevelLost(i));
    }
}
