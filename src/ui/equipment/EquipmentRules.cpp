/*
 * Answers the equipment screens' questions from the shop catalogue, the player profile and the
 * stored trial keys, keeping no state of its own. Listing, buying and equipping start from an item
 * type or id, and ids outside the catalogue are turned away before the profile is touched.
 * Ownership joins the profile's unlocked items with trial keys, and Equip relies on it.
 * GetStatValue is the common source for both the stat change shown after an equip and the
 * descriptions of items other than guns.
 */
#include "ui/equipment/EquipmentRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// Collects addresses of the shop's own entries, so the loop has to bind by reference: a copy would
// leave dangling pointers. The results stay valid as long as the shop's lists are neither
// destroyed nor reallocated.
template <class List>
void AppendAll(const List& list, std::vector<const AbsItemShopData*>& out) {
    for (const auto& entry : list) out.push_back(&entry);
}

// The item's type, or none for an id that no item map holds.
std::optional<int> TypeOf(int id) {
    if (!DataConfig::GetItemIndex(id)) return std::nullopt;
    return static_cast<int>(DataConfig::GetItemType(id));
}

// Gives null when the entry is of another kind, which lets callers try one type after another.
template <class T>
const T* As(const AbsItemShopData* entry) {
    return dynamic_cast<const T*>(entry);
}

}  // namespace

std::vector<const AbsItemShopData*> EquipmentRules::GetListedItems(const DataShopController& shop, int type) {
    std::vector<const AbsItemShopData*> out;
    switch (type) {
        case 0:
            for (const WeaponShopData& gun : shop.listWeaponShopData)
                if (gun.isTradeable) out.push_back(&gun);
            break;
        case 1:
            AppendAll(shop.listHatShopData, out);
            break;
        case 2:
            AppendAll(shop.listShirtShopData, out);
            break;
        case 3:
            AppendAll(shop.listShoeShopData, out);
            break;
        // Type 4 reads the glove list, while GetDescription words the same items with
        // CONTENT_BACKPACK_DESCRIBE.
        case 4:
            AppendAll(shop.listGloveShopData, out);
            break;
        case 5:
            AppendAll(shop.listGlassesShopData, out);
            break;
        default:
            break;
    }
    return out;
}

std::vector<const AbsItemShopData*> EquipmentRules::GetRowItems(const DataShopController& shop, int type) {
    std::vector<const AbsItemShopData*> out = GetListedItems(shop, type);
    // Cuts from the end: of 11 listed items the first 8 stay, in catalogue order.
    if (out.size() > static_cast<size_t>(kRowCount)) out.resize(static_cast<size_t>(kRowCount));
    return out;
}

// A key that was not stored reads as 0, and a missing settings store also means no trial. Values
// other than 1 do not unlock.
bool EquipmentRules::IsTrialUnlocked(int id) {
    const ks::Settings* store = ks::Settings::Instance();
    return store && store->GetInt(PlayerPrefManager::KeyTryAmountItem(id), 0) == 1;
}

void EquipmentRules::SetTrialKey(int id, int value) {
    if (ks::Settings* store = ks::Settings::Instance())
        store->SetInt(PlayerPrefManager::KeyTryAmountItem(id), value);
}

bool EquipmentRules::IsOwned(const UserProfileController& profile, int id) {
    return profile.IsThisItemUnlocked(id) || IsTrialUnlocked(id);
}

// The refusals come before the transaction opens, so they leave the profile untouched. Ownership
// is tested on the profile alone, without trial keys, so an item on trial can still be bought.
EquipmentRules::BuyOutcome EquipmentRules::Buy(UserProfileController& profile, const DataShopController& shop,
                                               int id) {
    const AbsItemShopData* entry = shop.GetItemShopData(id);
    if (!entry || !TypeOf(id)) return BuyOutcome::Unknown;
    if (profile.IsThisItemUnlocked(id)) return BuyOutcome::AlreadyHeld;
    // A negative catalogue price counts as 0; otherwise subtracting it would add coins.
    const int price = std::max(0, entry->CashPrice);
    if (profile.GetBaseItem(USER_DATA_SIMPLE::COIN) < price) return BuyOutcome::NotEnoughCoins;
    // The payment and the new item belong to one group, and the result of Commit decides between
    // Bought and NotSaved.
    UserProfileController::Transaction group(profile);
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, -price);
    profile.AddNewItem(id, DataConfig::defaultLevel, DataConfig::defaultRank);
    return group.Commit() ? BuyOutcome::Bought : BuyOutcome::NotSaved;
}

// Trials pass the ownership test here, so an unlocked trial can be equipped without being bought.
// The type number doubles as the slot number.
bool EquipmentRules::Equip(UserProfileController& profile, int id) {
    const std::optional<int> type = TypeOf(id);
    if (!type || !IsOwned(profile, id)) return false;
    profile.SetSlotEquipment(*type, id);
    return true;
}

std::optional<int> EquipmentRules::GetStatValue(const DataShopController& shop, int id) {
    const AbsItemShopData* entry = shop.GetItemShopData(id);
    if (!entry) return std::nullopt;
    // A gun with an empty damage table yields 0 rather than none, so it still counts as a known
    // item.
    if (const auto* gun = As<WeaponShopData>(entry))
        return gun->damagePerLevel.empty() ? 0 : gun->damagePerLevel[0];
    if (const auto* hat = As<ShopDataHat>(entry)) return hat->percentDamagaReduce;
    if (const auto* shirt = As<ShopDataShirt>(entry)) return shirt->amorBonusPercent;
    if (const auto* shoes = As<ShopDataShoes>(entry)) return shoes->percentMSIncrease;
    if (const auto* gloves = As<ShopDataGloves>(entry)) return gloves->hpBonus;
    if (const auto* glasses = As<ShopDataGlasses>(entry)) return glasses->bonusRangePercent;
    return std::nullopt;
}

std::optional<EquipmentRules::StatChange> EquipmentRules::GetStatChange(const DataShopController& shop,
                                                                        int slot, int oldId, int newId) {
    const std::optional<int> next = GetStatValue(shop, newId);
    if (!next) return std::nullopt;
    StatChange change;
    change.slot = slot;
    change.total = *next;
    change.isPercent = slot != 0;
    // An empty slot or an unknown old id leaves nothing to compare with, so the whole new value is
    // shown as the gain.
    const std::optional<int> before = oldId != 0 ? GetStatValue(shop, oldId) : std::nullopt;
    if (!before) {
        change.isIncrease = true;
        change.amount = *next;
        return change;
    }
    // Going from 12 to 15 gives an increase of 3 with total 15; from 15 to 12 gives a decrease of
    // 3 with total 12. Equal values count as an increase of 0.
    change.isIncrease = *next - *before >= 0;
    change.amount = std::abs(*next - *before);
    return change;
}

// Prints two decimals and strips what adds nothing: 0.5 goes from "0.50" to "0.5", and 12 from
// "12.00" through "12." to "12". A small negative such as -0.001 rounds to "-0.00" and shrinks to
// "-0", which is returned as "0".
std::string EquipmentRules::FormatDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string EquipmentRules::GetDescription(const DataShopController& shop, int id) {
    return GetDescription(shop, id, DataConfig::defaultLevel, DataConfig::defaultRank);
}

std::string EquipmentRules::GetDescription(const DataShopController& shop, int id, int level, int rank) {
    const AbsItemShopData* entry = shop.GetItemShopData(id);
    if (!entry) return {};
    const std::string& name = entry->nameItem;
    if (const auto* gun = As<WeaponShopData>(entry)) {
        // The checked reads fall back to level 0 and rank 0 (and log) for a stored value the
        // tables do not reach.
        const ShopDataWeaponPerLevel perRank = gun->GetPerRank(rank);
        // Damage follows the level, while range and fire speed follow the rank.
        return StringHelper::Format(StringHelper::CONTENT_GUN_DESCRIBE, name, gun->GetDamage(level),
                                    FormatDecimal(perRank.range), FormatDecimal(perRank.speedFire));
    }
    const int value = GetStatValue(shop, id).value_or(0);
    // Starts as the hat wording and is replaced when one of the casts below matches. Level and
    // rank play no part for these items.
    std::string_view format = StringHelper::CONTENT_HAT_DESCRIBE;
    if (As<ShopDataShirt>(entry)) format = StringHelper::CONTENT_SHIRT_DESCRIBE;
    if (As<ShopDataShoes>(entry)) format = StringHelper::CONTENT_SHOES_DESCRIBE;
    if (As<ShopDataGloves>(entry)) format = StringHelper::CONTENT_BACKPACK_DESCRIBE;
    if (As<ShopDataGlasses>(entry)) format = StringHelper::CONTENT_GLASSES_DESCRIBE;
    return StringHelper::Format(format, name, value);
}

std::string EquipmentRules::GetNameAndLevel(const DataShopController& shop, int id, int level, int rank) {
    const AbsItemShopData* entry = shop.GetItemShopData(id);
    if (!entry) return {};
    // The rank is settled first because the maximum level depends on it. If that maximum is 10,
    // level 10 is kept and level 11 becomes defaultLevel.
    const int keptRank = DataConfig::IsValidRank(rank) ? rank : DataConfig::defaultRank;
    if (keptRank != rank)
        ks::Log::Warning("equipment: item " + std::to_string(id) + " has no rank " + std::to_string(rank) +
                         "; shown as rank 0");
    const int maxLevel = DataConfig::GetMaxLevel(keptRank);
    const int keptLevel = level >= 0 && level <= maxLevel ? level : DataConfig::defaultLevel;
    return StringHelper::Format(StringHelper::FORMAT_NAME_ITEM_N_LEVEL, DataConfig::GetRankColor(keptRank),
                                entry->nameItem, keptLevel, maxLevel);
}

int EquipmentRules::CountHeld(const UserProfileController& profile, int type) {
    return profile.AmountItemAvailable(type);
}
