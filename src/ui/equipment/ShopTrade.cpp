/*
 * Carries out the shop's gem trades and picks the message for a delivered store product. Both gem
 * purchases go through one helper that checks the balance and then changes gems and goods inside
 * one transaction; the video reward uses a transaction too, but has no price to check. Messages
 * are found by turning the product id into a product index and looking for the gem pack that
 * carries it. Nothing is remembered between calls: profile, shop data and store are passed in.
 */
#include "ui/equipment/ShopTrade.h"

#include "data/catalogue/CatalogueIds.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "monetization/InAppPurchaseController.h"
#include "monetization/ProductDefine.h"

namespace {

// Gems off, goods on, as one group: a kill or a failed write keeps both or neither.
ShopTrade::Result Trade(UserProfileController& profile, int gemCost, USER_DATA_SIMPLE kind, int amount) {
    // Checked before the transaction opens, so a refusal touches nothing. An exact balance is
    // enough: 100 gems pay a price of 100.
    if (profile.GetBaseItem(USER_DATA_SIMPLE::DIAMOND) < gemCost) return ShopTrade::Result::Short;
    UserProfileController::Transaction group(profile);
    profile.UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, -gemCost);
    profile.UpdateBaseItem(kind, amount);
    return group.Commit() ? ShopTrade::Result::Done : ShopTrade::Result::NotSaved;
}

}  // namespace

ShopTrade::Result ShopTrade::BuyCashPack(UserProfileController& profile, const DataShopController& shop,
                                         int index) {
    // The sign is tested before the cast to size_t, where a negative index would turn into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(shop.listCashPack.size())) return Result::Unknown;
    const ShopDataCashPack& pack = shop.listCashPack[static_cast<size_t>(index)];
    return Trade(profile, pack.price, USER_DATA_SIMPLE::COIN, pack.amountCash);
}

ShopTrade::Result ShopTrade::BuyWithGems(UserProfileController& profile, int gemCost,
                                         USER_DATA_SIMPLE booster, int amount) {
    return Trade(profile, gemCost, booster, amount);
}

ShopTrade::Result ShopTrade::GiveVideoCash(UserProfileController& profile, int amount) {
    UserProfileController::Transaction group(profile);
    profile.UpdateBaseItem(USER_DATA_SIMPLE::COIN, amount);
    return group.Commit() ? Result::Done : Result::NotSaved;
}

ShopMessage ShopTrade::ForShopDelivery(const std::string& productId, const DataShopController& shop) {
    // A negative result means that no gem pack sells this product, which leads to the general
    // thanks.
    const int pack = GemPackOfProduct(shop, ProductDefine::IndexOf(productId));
    if (pack < 0) return {ShopTexts::kPackageTitle, ShopTexts::kPackageText};
    return {
        ShopTexts::kCongratulation,
        StringHelper::Format(ShopTexts::kYouHaveGems, shop.listGemPack[static_cast<size_t>(pack)].amountGem)};
}

ShopMessage ShopTrade::ForOfferDelivery() {
    return {ShopTexts::kCongratulation, ShopTexts::kOfferText};
}

ShopMessage ShopTrade::ForUnclaimedDelivery(const std::string& productId, const DataShopController& shop) {
    const int index = ProductDefine::IndexOf(productId);
    // The offers are tested first because the shop's lookup knows only gem packs and would answer
    // them with the package thanks.
    for (indexInappProduct offer :
         {indexInappProduct::START_OFFER, indexInappProduct::IAP_PACK_1, indexInappProduct::IAP_PACK_2})
        if (index == static_cast<int>(offer)) return ForOfferDelivery();
    return ForShopDelivery(productId, shop);
}

int ShopTrade::GemPackOfProduct(const DataShopController& shop, int productIndex) {
    // Refused up front, so an unknown product cannot match a pack whose own indexInApp is
    // negative. If two packs carry the same index, the first one wins.
    if (productIndex < 0) return -1;
    for (size_t i = 0; i < shop.listGemPack.size(); ++i)
        if (shop.listGemPack[i].indexInApp == productIndex) return static_cast<int>(i);
    return -1;
}

std::string ShopTrade::ProductId(int productIndex) {
    const std::vector<ProductIAP>& products = ProductDefine::GetListProducts();
    if (productIndex < 0 || productIndex >= static_cast<int>(products.size())) return {};
    return products[static_cast<size_t>(productIndex)].productId;
}

std::string ShopTrade::PriceOf(const InAppPurchaseController* store, int productIndex) {
    // The null test must come first, as the second test already calls the store. An index outside
    // the product list yields an empty id, which is never passed on to GetPrice.
    if (!store || !store->IsInitialized()) return {};
    const std::string id = ProductId(productIndex);
    return id.empty() ? std::string() : store->GetPrice(id);
}
