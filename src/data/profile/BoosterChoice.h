#pragma once
#include <optional>
#include <string>

#include "data/profile/UserDataSimple.h"

class DataShopController;
class UserProfileController;

enum class BoosterType : int { HP = 0, Damage = 1, Armor = 2, MS = 3 };
// How a chosen booster was paid (stored as 1 + this value; 0 means not chosen).
enum class EquipBoosterType : int { MONEY = 0, BOOSTER_UNIT = 1 };

// The payment of the boosters chosen before a level. A choice is stored with its payment in the
// payment's own saved group, so a game that quits before the level starts can give it back at the
// next start instead of losing what was paid.
class BoosterChoice {
public:
    static constexpr int kBoosterCount = 4;
    static constexpr const char* keyBoosterChosen = "keyBoosterChosen_{0}";
    // Stored values of keyBoosterChosen_{type}.
    static constexpr int kNotChosen = 0;
    static constexpr int kPaidByCoins = 1;
    static constexpr int kPaidByUnit = 2;

    static std::string KeyBoosterChosen(BoosterType type);
    // The profile kind that counts this booster's stock.
    static USER_DATA_SIMPLE StockKind(BoosterType type);
    // This booster's price in coins.
    static int Price(const DataShopController& shop, BoosterType type);
    // The stock of this booster the player holds.
    static int Stock(const UserProfileController& profile, BoosterType type);

    // Pays for a booster: one unit of stock when there is any, else its price in coins, and stores
    // the choice in the same group. Nothing when the player can pay neither, or when the group did
    // not land (then nothing was spent).
    static std::optional<EquipBoosterType> Pay(UserProfileController& profile, const DataShopController& shop,
                                               BoosterType type);
    // Gives back what this booster cost, by its own payment, and forgets the choice in the same
    // group. A booster not stored as chosen gives back `fallback` when one is given (nothing else).
    static bool Refund(UserProfileController& profile, const DataShopController& shop, BoosterType type,
                       std::optional<EquipBoosterType> fallback = std::nullopt);
    // The stored payment of a booster, or nothing when it is not chosen.
    static std::optional<EquipBoosterType> GetStored(BoosterType type);
    // The chosen boosters were applied to a player: forgets every stored choice (nothing refunded).
    static void ClearAll();
    // At start: refunds every choice a previous run paid for and never played. Returns how many.
    static int RefundLeft(UserProfileController& profile, const DataShopController& shop);
};
