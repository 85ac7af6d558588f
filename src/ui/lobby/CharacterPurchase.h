#pragma once

class UserProfileController;
class DataShopController;

// The buy-or-select rule of the character screen, on the profile alone.
class CharacterPurchase {
public:
    enum class Outcome {
        Selected,        // already owned: it is now the current character
        Bought,          // paid and added to the inventory; the current character is unchanged
        NotEnoughCoins,  // nothing changed
        NotSaved,        // the purchase did not reach the disk: nothing changed
        Unknown,         // no such character in the catalogue
    };

    // Ownership is read from the inventory at the tap, not from what the preview showed, so a
    // second tap before the preview refreshes selects the character and never pays again. The
    // coins and the new character land in one transaction.
    static Outcome BuyOrSelect(UserProfileController& profile, const DataShopController& shop, int id);
};
