/*
 * Takes payment for a booster and gives it back, changing the stock or coins and the stored choice
 * inside one profile transaction so that they land together. The stored value tells Refund which
 * kind of payment to return. Whatever is still stored at the next start is refunded by RefundLeft,
 * so ClearAll has to run once the boosters are applied, or boosters already used would be paid
 * back.
 */
#include "data/profile/BoosterChoice.h"

#include "data/catalogue/DataShopController.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

int StoredValue(EquipBoosterType paid) {
    return paid == EquipBoosterType::MONEY ? BoosterChoice::kPaidByCoins : BoosterChoice::kPaidByUnit;
}

void StoreChoice(BoosterType type, int value) {
    ks::Settings* store = ks::Settings::Instance();
    if (!store) return;
    store->SetInt(BoosterChoice::KeyBoosterChosen(type), value);
}

}  // namespace

std::string BoosterChoice::KeyBoosterChosen(BoosterType type) {
    return StringHelper::Format(keyBoosterChosen, static_cast<int>(type));
}

USER_DATA_SIMPLE BoosterChoice::StockKind(BoosterType type) {
    switch (type) {
        case BoosterType::HP:
            return USER_DATA_SIMPLE::BOOSTER_HP;
        case BoosterType::Damage:
            return USER_DATA_SIMPLE::BOOSTER_DMG;
        case BoosterType::Armor:
            return USER_DATA_SIMPLE::BOOSTER_ARMOR;
        case BoosterType::MS:
            return USER_DATA_SIMPLE::BOOSTER_MS;
    }
    // Reached only by a value outside the enum, as the switch covers all four types.
    return USER_DATA_SIMPLE::BOOSTER_HP;
}

int BoosterChoice::Price(const DataShopController& shop, BoosterType type) {
    switch (type) {
        case BoosterType::HP:
            return shop.priceBoosterHP;
        case BoosterType::Damage:
            return shop.priceBoosterDMG;
        case BoosterType::Armor:
            return shop.priceBoosterArmor;
        case BoosterType::MS:
            return shop.priceBoosterMS;
    }
    return 0;
}

int BoosterChoice::Stock(const UserProfileController& profile, BoosterType type) {
    return profile.GetBaseItem(StockKind(type));
}

std::optional<EquipBoosterType> BoosterChoice::Pay(UserProfileController& profile,
                                                   const DataShopController& shop, BoosterType type) {
    EquipBoosterType paid = EquipBoosterType::BOOSTER_UNIT;
    const int price = Price(shop, type);
    // Stock goes first and coins are looked at only when it is used up. At a price of 50 with no
    // stock, 49 coins buy nothing and 50 coins leave 0. Refusing here, before the transaction
    // opens, leaves nothing to undo.
    if (Stock(profile, type) <= 0) {
        if (profile.dataPlayer.coin < price) return std::nullopt;
        paid = EquipBoosterType::MONEY;
    }
    UserProfileController::Transaction t(profile);
    if (paid == EquipBoosterType::BOOSTER_UNIT)
        profile.UpdateBaseItem(StockKind(type), -1);
    else
        profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, -price);
    // Has to come before Commit: stored outside the group, a quit between the two could lose the
    // record of what was paid.
    StoreChoice(type, StoredValue(paid));
    if (!t.Commit()) {
        ks::Log::Error("boosters: the payment could not be saved; nothing was spent");
        return std::nullopt;
    }
    return paid;
}

bool BoosterChoice::Refund(UserProfileController& profile, const DataShopController& shop, BoosterType type,
                           std::optional<EquipBoosterType> fallback) {
    std::optional<EquipBoosterType> paid = GetStored(type);
    // The stored payment wins; the fallback counts only when no choice is stored.
    if (!paid) paid = fallback;
    if (!paid) return false;
    UserProfileController::Transaction t(profile);
    // Coins come back at the price in the given catalogue, because the stored choice keeps the
    // kind of payment and not the amount.
    if (*paid == EquipBoosterType::BOOSTER_UNIT)
        profile.UpdateBaseItem(StockKind(type), 1);
    else
        profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, Price(shop, type));
    // Cleared in the same group as the refund, otherwise RefundLeft would find the choice again
    // and pay it out a second time.
    StoreChoice(type, kNotChosen);
    if (!t.Commit()) {
        ks::Log::Error("boosters: the refund could not be saved; it is given at the next start");
        return false;
    }
    return true;
}

std::optional<EquipBoosterType> BoosterChoice::GetStored(BoosterType type) {
    const ks::Settings* store = ks::Settings::Instance();
    if (!store) return std::nullopt;
    switch (store->GetInt(KeyBoosterChosen(type), kNotChosen)) {
        case kPaidByCoins:
            return EquipBoosterType::MONEY;
        case kPaidByUnit:
            return EquipBoosterType::BOOSTER_UNIT;
        // Covers kNotChosen and also an unknown stored number, which therefore counts as not
        // chosen.
        default:
            return std::nullopt;
    }
}

void BoosterChoice::ClearAll() {
    ks::Settings* store = ks::Settings::Instance();
    if (!store) return;
    // The cast relies on the enum running from 0 to kBoosterCount - 1 without gaps; a new booster
    // type needs the count raised too.
    for (int i = 0; i < kBoosterCount; ++i) {
        const auto type = static_cast<BoosterType>(i);
        if (store->GetInt(KeyBoosterChosen(type), kNotChosen) != kNotChosen)
            store->SetInt(KeyBoosterChosen(type), kNotChosen);
    }
}

int BoosterChoice::RefundLeft(UserProfileController& profile, const DataShopController& shop) {
    int refunded = 0;
    // A choice whose refund fails to commit is not counted.
    for (int i = 0; i < kBoosterCount; ++i)
        if (GetStored(static_cast<BoosterType>(i)) && Refund(profile, shop, static_cast<BoosterType>(i)))
            ++refunded;
    if (refunded > 0)
        ks::Log::Info("boosters: gave back " + std::to_string(refunded) + " booster(s) never played");
    return refunded;
}
