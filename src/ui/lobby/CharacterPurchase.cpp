/*
 * Decides what a press on a character does, checking the catalogue, then ownership, then coins,
 * and changes the profile only once a check allows it.
 */
#include "ui/lobby/CharacterPurchase.h"

#include "data/catalogue/DataShopController.h"
#include "data/profile/UserProfileController.h"

CharacterPurchase::Outcome CharacterPurchase::BuyOrSelect(UserProfileController& profile,
                                                          const DataShopController& shop, int id) {
    const CharacterShopData* character = shop.GetCharacter(id);
    if (!character) return Outcome::Unknown;
    // Ownership comes before the price, so an owned character can be selected with no coins left.
    if (profile.IsHaveThisCharacter(id)) {
        profile.UpdateCurrentIDCharacter(id);
        return Outcome::Selected;
    }
    if (profile.GetBaseItem(USER_DATA_SIMPLE::COIN) < character->price) return Outcome::NotEnoughCoins;
    // The transaction opens before the payment so that it covers both changes; neither may move
    // above it. A balance equal to the price passes the check and ends at 0.
    UserProfileController::Transaction purchase(profile);
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, -character->price);
    profile.AddNewCharacter(id);
    if (!purchase.Commit() || !profile.IsHaveThisCharacter(id)) return Outcome::NotSaved;
    return Outcome::Bought;
}
