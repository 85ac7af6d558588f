/*
 * Checks a loaded catalogue against the rules the game's look-ups and draws depend on: list order,
 * array lengths, value ranges and references between records. Each rule group reads the catalogue
 * and appends what it finds to one shared report, so a single run gathers faults from all groups.
 * The full run loads the JSON first, then scans the levels, because the highest enemy level they
 * use decides how long the enemy arrays must be. Sprite, sound and resource checks follow on the
 * same catalogue. Nothing here changes the catalogue or throws on bad content; a fault is an entry
 * in the report.
 */
#include "data/catalogue/ContentValidator.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "data/catalogue/AssetReferenceValidator.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ResourceAssetsLoader.h"

namespace {

using L = CatalogueLoader;

// Builds the field path used in reports, counting from 0 as the JSON array does:
// At("listHatShopData", 2) gives "listHatShopData[2]".
std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Count, and that entry k has id first + k (what the id map sends to k).
template <class T>
void CheckIds(const std::vector<T>& list, size_t count, int firstId, const char* file, const char* name,
              ContentReport& r) {
    // A wrong count does not stop the check of the entries, so the report also shows where the
    // list goes out of step.
    if (list.size() != count)
        r.Add(L::ReportName(file), name,
              "has " + std::to_string(list.size()) + " entries, the catalogue has " + std::to_string(count));
    for (size_t k = 0; k < list.size(); ++k) {
        // With firstId 100, entry 3 must have id 103. An entry inserted in the middle therefore
        // reports itself and those after it, since each now sits one place too far along.
        const int want = firstId + static_cast<int>(k);
        if (list[k].id != want)
            r.Add(L::ReportName(file), At(name, k) + ".id",
                  "is " + std::to_string(list[k].id) + " but the id map sends " + std::to_string(want) +
                      " here");
    }
}

void CheckPositive(double v, const std::string& file, const std::string& field, ContentReport& r) {
    // Written as !(v > 0) rather than v <= 0 so that NaN, for which every comparison is false, is
    // reported as well.
    if (!(v > 0)) r.Add(file, field, "must be above 0");
}

void CheckGuns(const DataShopController& s, ContentReport& r) {
    const std::string file = L::ReportName(L::kGuns);
    // Tables are indexed by level from 0, so a top level of 40 needs 41 entries.
    const size_t levels = DataConfig::MAX_LEVEL_ITEM + 1;
    CheckIds(s.listWeaponShopData, DataConfig::mapIdWeapon.size(), 100, L::kGuns, "listWeaponShopData", r);
    for (size_t k = 0; k < s.listWeaponShopData.size(); ++k) {
        const WeaponShopData& g = s.listWeaponShopData[k];
        const std::string at = At("listWeaponShopData", k);
        if (g.damagePerLevel.size() < levels)
            r.Add(file, at + ".damagePerLevel",
                  "has " + std::to_string(g.damagePerLevel.size()) + " levels, needs " +
                      std::to_string(levels) + " (0 to 40)");
        // Starts at 1 because each level is compared with the one before. Equal neighbours pass;
        // damage 12, 15, 14 reports index 2. The loop also runs on a table already reported as too
        // short.
        for (size_t l = 1; l < g.damagePerLevel.size(); ++l)
            if (g.damagePerLevel[l] < g.damagePerLevel[l - 1])
                r.Add(file, at + ".damagePerLevel[" + std::to_string(l) + "]",
                      "is lower than the level before");
        // Testing level 0 is enough: a later level could only fall to zero or below by dropping
        // under its predecessor, which the loop above reports. The empty test guards the access to
        // element 0.
        if (!g.damagePerLevel.empty()) CheckPositive(g.damagePerLevel[0], file, at + ".damagePerLevel[0]", r);
        if (g.percentAmorPenetrationPerLevel.size() < levels)
            r.Add(file, at + ".percentAmorPenetrationPerLevel",
                  "has " + std::to_string(g.percentAmorPenetrationPerLevel.size()) + " levels, needs " +
                      std::to_string(levels) + " (0 to 40)");
        if (g.listShopDataGunPerRank.size() < static_cast<size_t>(DataConfig::MAX_RANK_ITEM))
            r.Add(file, at + ".listShopDataGunPerRank",
                  "has " + std::to_string(g.listShopDataGunPerRank.size()) + " ranks, needs 5 (0 to 4)");
        // Walks the ranks that are present, so a list that is too short still has its existing
        // ranks checked.
        for (size_t q = 0; q < g.listShopDataGunPerRank.size(); ++q) {
            const auto& rank = g.listShopDataGunPerRank[q];
            const std::string rat = at + ".listShopDataGunPerRank[" + std::to_string(q) + "]";
            CheckPositive(rank.amountOfBullet, file, rat + ".amountOfBullet", r);
            CheckPositive(rank.range, file, rat + ".range", r);
            CheckPositive(rank.speedFire, file, rat + ".speedFire", r);
        }
        CheckPositive(g.bulletSpeed, file, at + ".bulletSpeed", r);
    }
}

template <class T>
void CheckGear(const std::vector<T>& list, int firstId, const char* file, const char* name,
               ContentReport& r) {
    // Each gear slot has four items with consecutive ids, such as 500 to 503 for hats. A price of
    // 0 passes below; only negative prices are reported.
    CheckIds(list, 4, firstId, file, name, r);
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k].CashPrice < 0)
            r.Add(L::ReportName(file), At(name, k) + ".CashPrice", "must not be negative");
}

void CheckEnemies(const DataShopController& s, int maxLevelEnemy, ContentReport& r) {
    const std::string file = L::ReportName(L::kEnemies);
    CheckIds(s.listEnemyShopData, DataConfig::mapIdEnemy.size(), 1000, L::kEnemies, "listEnemyShopData", r);
    // Enemy levels count from 0, so a highest level of 4 needs 5 entries. When no marker asks for
    // a level the value is -1; raising it to 0 still demands one entry per array and keeps need -
    // 1 in the message from wrapping below zero.
    const size_t need = static_cast<size_t>(std::max(maxLevelEnemy, 0)) + 1;
    for (size_t k = 0; k < s.listEnemyShopData.size(); ++k) {
        const ShopDataEnemy& e = s.listEnemyShopData[k];
        const std::string at = At("listEnemyShopData", k);
        if (!DataConfig::mapIdWeapon.contains(static_cast<int>(e.defaultWeapon)))
            r.Add(file, at + ".defaultWeapon",
                  std::to_string(static_cast<int>(e.defaultWeapon)) + " is not a gun id");
        // Pairs each array with its JSON name so one loop can test all three lengths and report
        // the right field.
        const std::pair<const char*, const std::vector<int>*> arrays[] = {
            {"perLevelHP", &e.perLevelHP},
            {"perLevelArmor", &e.perLevelArmor},
            {"perLevelDamage", &e.perLevelDamage}};
        for (const auto& [name, values] : arrays)
            if (values->size() < need)
                r.Add(file, at + "." + name,
                      "has " + std::to_string(values->size()) + " levels, the levels use enemy level " +
                          std::to_string(need - 1));
        // Covers the whole array, including levels beyond those the maps use. Armor and damage are
        // checked for length only, so a zero there is accepted.
        for (size_t l = 0; l < e.perLevelHP.size(); ++l)
            CheckPositive(e.perLevelHP[l], file, at + ".perLevelHP[" + std::to_string(l) + "]", r);
        CheckPositive(e.movementSpeed, file, at + ".movementSpeed", r);
        CheckPositive(e.shootSpeed, file, at + ".shootSpeed", r);
        CheckPositive(e.amountOfBullet, file, at + ".amountOfBullet", r);
    }
}

void CheckReward(const RewardData& reward, bool prizesOnly, const std::string& file, const std::string& at,
                 ContentReport& r) {
    const USER_DATA_SIMPLE kind = reward.IndexReward;
    // prizesOnly picks the rule: wheel, crate and checkpoint rewards must pass IsPrizeUserData,
    // while the contents of shop packs must pass IsCreditableUserData.
    if (!(prizesOnly ? IsPrizeUserData(kind) : IsCreditableUserData(kind)))
        r.Add(file, at + ".IndexReward",
              std::string(GetUserDataSimpleName(kind)) + " cannot be credited to the profile as a reward");
    // IS_BOUGHT_STARTER_PACK is the one kind whose amount is not checked.
    if (reward.amount <= 0 && kind != USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK)
        r.Add(file, at + ".amount", "must be above 0");
}

void CheckRewards(const std::vector<RewardData>& list, bool prizesOnly, const std::string& file,
                  const std::string& at, ContentReport& r) {
    for (size_t i = 0; i < list.size(); ++i)
        CheckReward(list[i], prizesOnly, file, at + "[" + std::to_string(i) + "]", r);
}

void CheckWeighted(const std::vector<SpinWheelReward>& list, const char* name, ContentReport& r) {
    const std::string file = L::ReportName(L::kRewards);
    // Stops here because an empty list would also fail the sum test below and be reported twice.
    if (list.empty()) return r.Add(file, name, "is empty");
    // Summed in a wider type so that large int weights cannot overflow. Negative weights are
    // counted as they stand: 5 and -5 give one report for the negative entry and another for the
    // zero sum.
    long long total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].probability < 0) r.Add(file, At(name, i) + ".probability", "must not be negative");
        total += list[i].probability;
        CheckReward(list[i].items, true, file, At(name, i) + ".items", r);
    }
    if (total <= 0) r.Add(file, name, "weights sum to zero, nothing can be drawn");
}

void CheckShop(const DataShopController& s, ContentReport& r) {
    const std::string file = L::ReportName(L::kShop);
    if (s.listGemPack.size() != 6) r.Add(file, "listGemPack", "needs 6 packs, one per gem product");
    std::set<int> gemProducts;
    for (size_t i = 0; i < s.listGemPack.size(); ++i) {
        const int p = s.listGemPack[i].indexInApp;
        // The range is tested first, so an out-of-range index never enters the set.
        // insert().second is false for a repeat: indices 0, 1, 1 report the third pack. Six packs
        // that all pass therefore cover products 0 to 5 exactly once.
        if (p < 0 || p > 5 || !gemProducts.insert(p).second)
            r.Add(file, At("listGemPack", i) + ".indexInApp", "must be a distinct gem product index 0 to 5");
        CheckPositive(s.listGemPack[i].amountGem, file, At("listGemPack", i) + ".amountGem", r);
    }
    if (s.listCashPack.empty()) r.Add(file, "listCashPack", "is empty");
    for (size_t i = 0; i < s.listCashPack.size(); ++i) {
        CheckPositive(s.listCashPack[i].amountCash, file, At("listCashPack", i) + ".amountCash", r);
        CheckPositive(s.listCashPack[i].price, file, At("listCashPack", i) + ".price", r);
    }
    if (s.listPackage.size() != DataConfig::packageIndexInApp.size())
        r.Add(file, "listPackage",
              "needs " + std::to_string(DataConfig::packageIndexInApp.size()) + " packages");
    // Packages are matched to products by position, so their order in the JSON matters. The double
    // bound keeps both lists in range when the count, reported above, is wrong.
    for (size_t i = 0; i < s.listPackage.size() && i < DataConfig::packageIndexInApp.size(); ++i)
        if (s.listPackage[i].indexInApp != static_cast<int>(DataConfig::packageIndexInApp[i]))
            r.Add(file, At("listPackage", i) + ".indexInApp",
                  "must be product " + std::to_string(static_cast<int>(DataConfig::packageIndexInApp[i])));
    // Popup packs are positional too: the first must be product 11 and the second product 12, the
    // values of these enumerators.
    const int popupProducts[] = {static_cast<int>(indexInappProduct::IAP_PACK_1),
                                 static_cast<int>(indexInappProduct::IAP_PACK_2)};
    if (s.listOfferPopupPack.size() != 2) r.Add(file, "listOfferPopupPack", "needs 2 packs");
    for (size_t i = 0; i < s.listOfferPopupPack.size() && i < 2; ++i)
        if (s.listOfferPopupPack[i].indexInApp != popupProducts[i])
            r.Add(file, At("listOfferPopupPack", i) + ".indexInApp",
                  "must be product " + std::to_string(popupProducts[i]));
    // Shared by both pack lists. An empty reward list is reported here because CheckRewards finds
    // nothing to say about one.
    auto packs = [&](const std::vector<PackageBase>& list, const char* name) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].listReward.empty()) r.Add(file, At(name, i) + ".listReward", "is empty");
            CheckRewards(list[i].listReward, false, file, At(name, i) + ".listReward", r);
        }
    };
    packs(s.listPackage, "listPackage");
    packs(s.listOfferPopupPack, "listOfferPopupPack");
    const std::pair<const char*, int> prices[] = {{"priceBoosterHP", s.priceBoosterHP},
                                                  {"priceBoosterDMG", s.priceBoosterDMG},
                                                  {"priceBoosterArmor", s.priceBoosterArmor},
                                                  {"priceBoosterMS", s.priceBoosterMS}};
    for (const auto& [name, price] : prices) CheckPositive(price, file, name, r);
}

void CheckRewardTables(const DataShopController& s, ContentReport& r) {
    CheckWeighted(s.dataSpinRewards, "dataSpinRewards", r);
    CheckWeighted(s.dataSpinRewardForWatchVideo, "dataSpinRewardForWatchVideo", r);
    CheckWeighted(s.listNewCrateReward, "listNewCrateReward", r);
    const std::string file = L::ReportName(L::kRewards);
    // Eight slots give 45 degrees each and pass; seven leave a remainder of 3 and are reported.
    // The empty test must come first, as a modulo by zero is undefined.
    if (!s.dataSpinRewards.empty() && 360 % s.dataSpinRewards.size() != 0)
        r.Add(file, "dataSpinRewards", "slot count must divide 360 so every slot has a whole angle");
    // Compared even when either list is empty, so an empty video list beside a filled wheel is
    // reported for its size as well.
    if (s.dataSpinRewardForWatchVideo.size() != s.dataSpinRewards.size())
        r.Add(file, "dataSpinRewardForWatchVideo", "must have one entry per wheel slot, as dataSpinRewards");
    if (s.rewardCheckPoint.empty()) r.Add(file, "rewardCheckPoint", "is empty");
    for (size_t i = 0; i < s.rewardCheckPoint.size(); ++i) {
        const auto& c = s.rewardCheckPoint[i];
        // Times must rise strictly: 10, 20, 20 reports index 2. The i > 0 test keeps the first
        // checkpoint from reading before the list.
        if (i > 0 && c.minutesCheckPoint <= s.rewardCheckPoint[i - 1].minutesCheckPoint)
            r.Add(file, At("rewardCheckPoint", i) + ".minutesCheckPoint",
                  "must be later than the checkpoint before");
        if (c.rewardPerCheckPointMinutes.empty())
            r.Add(file, At("rewardCheckPoint", i) + ".rewardPerCheckPointMinutes", "is empty");
        CheckRewards(c.rewardPerCheckPointMinutes, true, file,
                     At("rewardCheckPoint", i) + ".rewardPerCheckPointMinutes", r);
    }
}

void CheckHumans(const DataShopController& s, ContentReport& r) {
    CheckIds(s.listDataPlayerShop, DataConfig::mapIdCharacter.size(), 1, L::kCharacters, "listDataPlayerShop",
             r);
    for (size_t k = 0; k < s.listDataPlayerShop.size(); ++k) {
        const auto& c = s.listDataPlayerShop[k];
        const std::string file = L::ReportName(L::kCharacters), at = At("listDataPlayerShop", k);
        CheckPositive(c.hp, file, at + ".hp", r);
        CheckPositive(c.movementSpeed, file, at + ".movementSpeed", r);
        // Both ends are allowed: 0 percent never and 100 percent always are valid chances.
        if (c.headShotChance < 0 || c.headShotChance > 100)
            r.Add(file, at + ".headShotChance", "must be 0 to 100");
    }
    const std::string bossFile = L::ReportName(L::kBosses);
    // Bosses get a count check but no id check, since level markers refer to them by index.
    if (s.listDataBoss.size() != DataConfig::BOSS_COUNT) r.Add(bossFile, "listDataBoss", "needs 5 bosses");
    for (size_t k = 0; k < s.listDataBoss.size(); ++k)
        CheckPositive(s.listDataBoss[k].hp, bossFile, At("listDataBoss", k) + ".hp", r);
    // Achievement ids start at 500 like hat ids. The two do not clash here because each list is
    // checked against its own expected ids.
    CheckIds(s.listAchivementData, DataConfig::mapIdAchivement.size(), 500, L::kAchievements,
             "listAchivementData", r);
    if (s.listDataStage.empty()) r.Add(L::ReportName(L::kStages), "listDataStage", "is empty");
}

// A stage's expected loadout names a gun of the catalogue at a level it can reach, and gear of the
// catalogue, one item a slot (gun 0: no loadout).
void CheckLoadouts(const DataShopController& s, ContentReport& r) {
    const std::string file = L::ReportName(L::kStages);
    for (size_t k = 0; k < s.listDataStage.size(); ++k) {
        const StageLoadout& l = s.listDataStage[k].expectedLoadout;
        const std::string at = At("listDataStage", k) + ".expectedLoadout";
        // Skips the whole entry, so gear listed beside gun 0 is not checked.
        if (l.gun == 0) continue;
        if (!DataConfig::mapIdWeapon.contains(l.gun))
            r.Add(file, at + ".gun", "is not a gun of the catalogue");
        if (l.gunLevel < 0 || l.gunLevel > DataConfig::GetMaxLevel(0))
            r.Add(file, at + ".gunLevel", "must be 0 to " + std::to_string(DataConfig::GetMaxLevel(0)));
        // Slots already taken in this stage's loadout; a new list for each stage, so stages do not
        // affect one another.
        std::vector<int> slots;
        for (size_t g = 0; g < l.gear.size(); ++g) {
            const int id = l.gear[g];
            const INDEX_TYPE_ITEM type = DataConfig::GetItemType(id);
            const std::map<int, int>* ids = DataConfig::GetIdMap(type);
            const int slot = static_cast<int>(type);
            // The null test must come before the look-up. Slot 0 is GUN, so a weapon listed as
            // gear is refused even though its id is in a map.
            if (!ids || !ids->contains(id) || slot == 0) {
                r.Add(file, at + ".gear[" + std::to_string(g) + "]", "is not gear of the catalogue");
            } else if (std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                r.Add(file, at + ".gear[" + std::to_string(g) + "]", "is a second item for the same slot");
            }
            // Added only after the test, or each item would collide with itself. A refused item's
            // slot is recorded as well.
            slots.push_back(slot);
        }
    }
}

}  // namespace

// Works on the catalogue in memory alone and reads no files. The checks do not depend on each
// other, so their order only decides the order of the report. maxLevelEnemy may be -1 when no
// level asks for an enemy level.
void ContentValidator::ValidateCatalogue(const DataShopController& shop, int maxLevelEnemy,
                                         ContentReport& report) {
    CheckHumans(shop, report);
    CheckLoadouts(shop, report);
    CheckGuns(shop, report);
    CheckGear(shop.listHatShopData, 500, L::kHats, "listHatShopData", report);
    CheckGear(shop.listShirtShopData, 600, L::kShirts, "listShirtShopData", report);
    CheckGear(shop.listShoeShopData, 700, L::kShoes, "listShoeShopData", report);
    // The glove list uses ids from 800, the range that the id enumerations call IdBackpack.
    CheckGear(shop.listGloveShopData, 800, L::kGloves, "listGloveShopData", report);
    CheckGear(shop.listGlassesShopData, 900, L::kGlasses, "listGlassesShopData", report);
    CheckEnemies(shop, maxLevelEnemy, report);
    CheckShop(shop, report);
    CheckRewardTables(shop, report);
}

ContentReport ContentValidator::ValidateAll(const std::string& assetsDir) {
    ContentReport report;
    DataShopController shop;
    // An incomplete catalogue would fail the later checks with faults that only echo the missing
    // file, so the run ends with the loader's own problems.
    if (!CatalogueLoader::Load(assetsDir + "/catalogue", shop, report)) return report;
    // Has to run before ValidateCatalogue, which needs the highest enemy level found in the maps.
    const LevelScan levels = AssetReferenceValidator::ScanLevels(assetsDir, shop, report);
    ValidateCatalogue(shop, levels.maxLevelEnemy, report);
    AssetReferenceValidator::CheckAssets(assetsDir, shop, report);
    // The loaded resources are dropped on return; the call is made for what it adds to the report.
    ResourceAssets resources;
    ResourceAssetsLoader::Load(assetsDir, shop, resources, report);
    return report;
}
