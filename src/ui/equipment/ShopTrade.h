#pragma once
#include <string>

#include "data/profile/UserDataSimple.h"

class DataShopController;
class InAppPurchaseController;
class UserProfileController;

// The shop's texts, kept as the players know them.
namespace ShopTexts {
inline constexpr const char* kOops = "Oops!";
inline constexpr const char* kNotEnoughDiamond = "Not enough diamond\nplease buy more";
inline constexpr const char* kNoVideo = "There are no video to watch now";
inline constexpr const char* kBuyCashTitle = "Buy Cash";
inline constexpr const char* kBuyCashText = "Purchase Cash Pack?";
inline constexpr const char* kCongratulation = "Congratulation!";
inline constexpr const char* kYouHaveCashes = "You have {0} cashes";
inline constexpr const char* kYouHaveGems = "You have {0} gems";
inline constexpr const char* kPackageTitle = "congratulation";
inline constexpr const char* kPackageText = "Thanks for purchasing";
inline constexpr const char* kOfferText = "Thannk you for you purchase!";
}  // namespace ShopTexts

// A message popup's two texts.
struct ShopMessage {
    std::string title;
    std::string text;
};

// Trades of gems for goods, each checked and paid in one saved group, and the message a delivered
// store product deserves. Screens call these instead of touching the profile themselves.
class ShopTrade {
public:
    enum class Result {
        Done,      // paid and given, on disk
        Short,     // too few gems: nothing changed
        NotSaved,  // the group could not be written: nothing changed
        Unknown,   // no such pack
    };

    // Takes the cash pack's price in gems and gives its cash, or nothing when the gems fall short
    // now (they are read at the moment of the trade, not when the player first tapped).
    static Result BuyCashPack(UserProfileController& profile, const DataShopController& shop, int index);
    // Takes `gemCost` gems and gives `amount` of `booster`, or nothing when short.
    static Result BuyWithGems(UserProfileController& profile, int gemCost, USER_DATA_SIMPLE booster,
                              int amount);
    // Gives `amount` coins for a watched video.
    static Result GiveVideoCash(UserProfileController& profile, int amount);

    // What the player is told once `productId` was delivered and granted: the gem pack's gems for a
    // gem pack, the package thanks for any other shop product.
    static ShopMessage ForShopDelivery(const std::string& productId, const DataShopController& shop);
    // The offer popup's thanks, for its three products.
    static ShopMessage ForOfferDelivery();
    // The message of a product granted with no screen waiting for it (it closed, or the delivery
    // came after a restart): the offer thanks for the offer popup's products, else as the shop.
    static ShopMessage ForUnclaimedDelivery(const std::string& productId, const DataShopController& shop);
    // The index of the gem pack selling product `productIndex`, or -1.
    static int GemPackOfProduct(const DataShopController& shop, int productIndex);
    // The store's price text of a product index ("" when the store is not ready or lacks it).
    static std::string PriceOf(const InAppPurchaseController* store, int productIndex);
    // The product id of a product index ("" outside the list).
    static std::string ProductId(int productIndex);
};
