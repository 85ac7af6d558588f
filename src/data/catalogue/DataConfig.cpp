/*
 * Builds the catalogue's id-to-index maps during static initialisation and answers look-ups on
 * them. An item id is resolved in two steps: a search of the item maps gives its type, then that
 * type's map gives its index. Static initialisers in other source files must not rely on these
 * maps, as they may run first.
 */
#include "data/catalogue/DataConfig.h"

namespace {

// Ids first..first+count-1 mapped to 0..count-1, the shape every catalogue list has.
std::map<int, int> MakeConsecutive(int first, int count) {
    std::map<int, int> map;
    for (int k = 0; k < count; ++k) map.emplace(first + k, k);
    return map;
}

}  // namespace

const std::map<int, int> DataConfig::mapIdWeapon = MakeConsecutive(100, 17);
const std::map<int, int> DataConfig::mapIdHat = MakeConsecutive(500, 4);
const std::map<int, int> DataConfig::mapIdShirt = MakeConsecutive(600, 4);
const std::map<int, int> DataConfig::mapIdShoes = MakeConsecutive(700, 4);
const std::map<int, int> DataConfig::mapIdBackPack = MakeConsecutive(800, 4);
const std::map<int, int> DataConfig::mapIdGlasses = MakeConsecutive(900, 4);
const std::map<int, int> DataConfig::mapIdCharacter = MakeConsecutive(1, 3);
const std::map<int, int> DataConfig::mapIdEnemy = MakeConsecutive(1000, 29);
// Ids 500 to 560 overlap the hat ids 500 to 503, so look achievements up in this map directly;
// GetItemType takes 500 for a hat.
const std::map<int, int> DataConfig::mapIdAchivement = MakeConsecutive(500, 61);

INDEX_TYPE_ITEM DataConfig::GetItemType(int id) {
    for (int t = 0; t <= static_cast<int>(INDEX_TYPE_ITEM::GLASSESS); ++t) {
        auto type = static_cast<INDEX_TYPE_ITEM>(t);
        // The map is dereferenced unchecked, so GetIdMap needs a case for each value up to
        // GLASSESS.
        if (GetIdMap(type)->contains(id)) return type;
    }
    return INDEX_TYPE_ITEM::HAT;
}

const std::map<int, int>* DataConfig::GetIdMap(INDEX_TYPE_ITEM type) {
    switch (type) {
        case INDEX_TYPE_ITEM::GUN:
            return &mapIdWeapon;
        case INDEX_TYPE_ITEM::HAT:
            return &mapIdHat;
        case INDEX_TYPE_ITEM::SHIRT:
            return &mapIdShirt;
        case INDEX_TYPE_ITEM::SHOES:
            return &mapIdShoes;
        case INDEX_TYPE_ITEM::BACK_PACK:
            return &mapIdBackPack;
        case INDEX_TYPE_ITEM::GLASSESS:
            return &mapIdGlasses;
    }
    return nullptr;
}

std::optional<int> DataConfig::FindIndex(const std::map<int, int>& map, int id) {
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

std::optional<int> DataConfig::GetItemIndex(int id) {
    // An unknown id such as 50 falls back to HAT, then misses in the hat map, giving none.
    return FindIndex(*GetIdMap(GetItemType(id)), id);
}

std::string_view DataConfig::GetRankColor(int rank) {
    return STRING_COLOR_BOUNDER_RANKS[IsValidRank(rank) ? rank : 0];
}
