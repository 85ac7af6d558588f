#include "data/profile/DataResource.h"

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"

namespace {

template <class Entry>
std::vector<std::string> Icons(const std::vector<Entry>& entries) {
    std::vector<std::string> icons;
    icons.reserve(entries.size());
    for (const Entry& e : entries) icons.push_back(e.icon);
    return icons;
}

}  // namespace

DataResource DataResource::FromCatalogue(const DataShopController& shop) {
    DataResource r;
    r.listSpriteWeaponItem = Icons(shop.listWeaponShopData);
    r.listSpriteHatItem = Icons(shop.listHatShopData);
    r.listSpriteShirtItem = Icons(shop.listShirtShopData);
    r.listSpriteShoesItem = Icons(shop.listShoeShopData);
    r.listSpriteBackpackItem = Icons(shop.listGloveShopData);
    r.listSpriteGlassesItem = Icons(shop.listGlassesShopData);
    r.listSpriteCashPack = Icons(shop.listCashPack);
    r.listSpriteGemPack = Icons(shop.listGemPack);
    return r;
}

std::optional<std::string> DataResource::GetImageItem(int id) const {
    const std::optional<int> index = DataConfig::GetItemIndex(id);
    if (!index) return std::nullopt;
    const std::vector<std::string>* list = nullptr;
    switch (DataConfig::GetItemType(id)) {
        case INDEX_TYPE_ITEM::GUN:
            list = &listSpriteWeaponItem;
            break;
        case INDEX_TYPE_ITEM::HAT:
            list = &listSpriteHatItem;
            break;
        case INDEX_TYPE_ITEM::SHIRT:
            list = &listSpriteShirtItem;
            break;
        case INDEX_TYPE_ITEM::SHOES:
            list = &listSpriteShoesItem;
            break;
        case INDEX_TYPE_ITEM::BACK_PACK:
            list = &listSpriteBackpackItem;
            break;
        case INDEX_TYPE_ITEM::GLASSESS:
            list = &listSpriteGlassesItem;
            break;
    }
    if (!list || *index < 0 || *index >= static_cast<int>(list->size())) return std::nullopt;
    return (*list)[static_cast<size_t>(*index)];
}

std::optional<std::string> DataResource::GetBaseDataIcon(USER_DATA_SIMPLE kind) const {
    switch (kind) {
        case USER_DATA_SIMPLE::COIN:
            return sprMoney;
        case USER_DATA_SIMPLE::DIAMOND:
            return sprDiamond;
        case USER_DATA_SIMPLE::BOOSTER_HP:
            return sprBoosterHP;
        case USER_DATA_SIMPLE::BOOSTER_DMG:
            return sprBoosterDmg;
        case USER_DATA_SIMPLE::BOOSTER_ARMOR:
            return sprBoosterArmor;
        case USER_DATA_SIMPLE::BOOSTER_MS:
            return sprBoosterMS;
        default:
            return std::nullopt;
    }
}
