/*
 * Turns a catalogue id or a plain index into a pointer to the matching record. Ids pass through
 * their type's id map in DataConfig to get a list index, while bosses and stages start from an
 * index; both then go through one shared bounds check. A look-up that finds nothing gives null.
 * The pointers point into the lists themselves, so adding or removing entries can invalidate them.
 */
#include "data/catalogue/DataShopController.h"

namespace {

// The bounds are checked even after a map hit, because a list may hold fewer entries than its map:
// index 3 in a list of 3 gives null.
template <class T>
const T* At(const std::vector<T>& list, std::optional<int> index) {
    if (!index || *index < 0 || static_cast<size_t>(*index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(*index)];
}

}  // namespace

const AbsItemShopData* DataShopController::GetItemShopData(int id) const {
    const INDEX_TYPE_ITEM type = DataConfig::GetItemType(id);
    // An id that no item map holds comes back as HAT, misses in the hat map too, and so ends as
    // null.
    const std::optional<int> index = DataConfig::FindIndex(*DataConfig::GetIdMap(type), id);
    switch (type) {
        case INDEX_TYPE_ITEM::GUN:
            return At(listWeaponShopData, index);
        case INDEX_TYPE_ITEM::HAT:
            return At(listHatShopData, index);
        case INDEX_TYPE_ITEM::SHIRT:
            return At(listShirtShopData, index);
        case INDEX_TYPE_ITEM::SHOES:
            return At(listShoeShopData, index);
        case INDEX_TYPE_ITEM::BACK_PACK:
            return At(listGloveShopData, index);
        case INDEX_TYPE_ITEM::GLASSESS:
            return At(listGlassesShopData, index);
    }
    return nullptr;
}

const WeaponShopData* DataShopController::GetWeapon(int id) const {
    return At(listWeaponShopData, DataConfig::FindIndex(DataConfig::mapIdWeapon, id));
}

const CharacterShopData* DataShopController::GetCharacter(int id) const {
    return At(listDataPlayerShop, DataConfig::FindIndex(DataConfig::mapIdCharacter, id));
}

const ShopDataEnemy* DataShopController::GetEnemy(int id) const {
    return At(listEnemyShopData, DataConfig::FindIndex(DataConfig::mapIdEnemy, id));
}

const AchivementShopData* DataShopController::GetAchivement(int id) const {
    return At(listAchivementData, DataConfig::FindIndex(DataConfig::mapIdAchivement, id));
}

const ShopDataBoss* DataShopController::GetBoss(int indexBoss) const {
    return At(listDataBoss, std::optional<int>(indexBoss));
}

const ShopDataStage* DataShopController::GetStage(int levelIndex) const {
    return At(listDataStage, std::optional<int>(levelIndex));
}
