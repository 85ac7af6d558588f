#pragma once
#include <vector>

#include "data/catalogue/AchivementShopData.h"
#include "data/catalogue/CharacterShopData.h"
#include "data/catalogue/DataConfig.h"
#include "data/catalogue/InAppShopData.h"
#include "data/catalogue/RewardData.h"
#include "data/catalogue/ShopDataEnemy.h"
#include "data/catalogue/ShopDataGear.h"
#include "data/catalogue/ShopDataStage.h"
#include "data/catalogue/WeaponShopData.h"

// The whole shop data: every list of the catalogue in catalogue order (entry k has the id that the
// type's map sends to k), the reward tables, packs and booster prices. Filled by CatalogueLoader.
class DataShopController {
public:
    std::vector<CharacterShopData> listDataPlayerShop;
    std::vector<WeaponShopData> listWeaponShopData;
    std::vector<ShopDataEnemy> listEnemyShopData;
    std::vector<ShopDataGloves> listGloveShopData;
    std::vector<ShopDataGlasses> listGlassesShopData;
    std::vector<ShopDataHat> listHatShopData;
    std::vector<ShopDataShirt> listShirtShopData;
    std::vector<ShopDataShoes> listShoeShopData;
    std::vector<AchivementShopData> listAchivementData;
    // The store products as the shop lists them (the game grants by product index, not from here).
    std::vector<InAppShopData> listInappShopData;
    std::vector<ShopDataStage> listDataStage;
    std::vector<ShopDataGemPack> listGemPack;
    std::vector<ShopDataCashPack> listCashPack;
    std::vector<SpinWheelReward> dataSpinRewards;
    std::vector<SpinWheelReward> dataSpinRewardForWatchVideo;
    std::vector<ShopDataBoss> listDataBoss;
    // Shop offer packages by package index; their products are DataConfig::packageIndexInApp.
    std::vector<PackageBase> listPackage;
    // The offer popup's packs (not the starter pack), by pack index.
    std::vector<PackageBase> listOfferPopupPack;
    // The new-crate rewards and the online-bonus checkpoints.
    std::vector<SpinWheelReward> listNewCrateReward;
    std::vector<TaskCheckPointRewardData> rewardCheckPoint;
    int priceBoosterHP = 500;
    int priceBoosterDMG = 500;
    int priceBoosterArmor = 400;
    int priceBoosterMS = 400;

    // The item's entry in its type's list; null for an id that its type's map does not hold.
    const AbsItemShopData* GetItemShopData(int id) const;

    // Typed look-ups by catalogue id; null for an id not in that map (or a list shorter than it).
    const WeaponShopData* GetWeapon(int id) const;
    const CharacterShopData* GetCharacter(int id) const;
    const ShopDataEnemy* GetEnemy(int id) const;
    const AchivementShopData* GetAchivement(int id) const;
    // By index; null outside the list.
    const ShopDataBoss* GetBoss(int indexBoss) const;
    const ShopDataStage* GetStage(int levelIndex) const;

    // Number of levels (stage records).
    int GetStageCount() const { return static_cast<int>(listDataStage.size()); }
};
