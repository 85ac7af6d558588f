#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/CatalogueIds.h"
#include "platform/core/Color.h"

// Fixed tables of the catalogue: which id sits at which index of its list, the item type of an id,
// ranks and their limits, and the shared constants of the economy.
class DataConfig {
public:
    // Level and rank of a freshly granted item.
    static constexpr int defaultLevel = 0;
    static constexpr int defaultRank = 0;
    // Highest item level (the top rank's maximum) and the number of ranks.
    static constexpr int MAX_LEVEL_ITEM = 40;
    static constexpr int MAX_RANK_ITEM = 5;
    // Free spins granted on each new day.
    static constexpr int MAX_FREE_SPIN_A_DAY = 5;
    // Crate keys collected in levels that make one new crate.
    static constexpr int INTERVAL_GIFT_KEY_NEW_CRATE = 3;
    static constexpr int NORMAL_CRATE_PRICE = 100;
    static constexpr int MINITALY_CRATE_PRICE = 300;
    // Sound-effect and music volume when switched on (also their defaults).
    static constexpr float MUSIC_VOLUME_MAX = 0.5f;
    static constexpr float MUSIC_BG_VOLUME_MAX = 0.8f;

    static constexpr ks::Color GreenColorHeath{0.75f, 1.0f, 0.06f, 1.0f};
    static constexpr ks::Color RedColorHeath{1.0f, 0.0f, 0.02f, 1.0f};
    static constexpr ks::Color BlueColorLight{0.0f, 0.723f, 1.0f, 0.29f};
    static constexpr ks::Color RedColorLight{1.0f, 0.0f, 0.058f, 0.298f};

    // Store product of offer package k, by package index k.
    static constexpr std::array<indexInappProduct, 5> packageIndexInApp = {
        indexInappProduct::PACK_1, indexInappProduct::PACK_2, indexInappProduct::PACK_3,
        indexInappProduct::PACK_4, indexInappProduct::START_OFFER};

    // Versions that carry a first-launch marker.
    static constexpr std::array<std::string_view, 1> UPDATE_VERSION_NEED_CHANGE = {"1.1"};

    // Border colour of each rank as six hex digits, by rank.
    static constexpr std::array<std::string_view, 5> STRING_COLOR_BOUNDER_RANKS = {
        "838383", "61DB0C", "0BC1DE", "D82FF0", "FBEF30"};

    // Id-to-index maps: the catalogue list entry at index k has the id that the map sends to k.
    static const std::map<int, int> mapIdWeapon;
    static const std::map<int, int> mapIdHat;
    static const std::map<int, int> mapIdShirt;
    static const std::map<int, int> mapIdShoes;
    static const std::map<int, int> mapIdBackPack;
    static const std::map<int, int> mapIdGlasses;
    static const std::map<int, int> mapIdCharacter;
    static const std::map<int, int> mapIdEnemy;
    static const std::map<int, int> mapIdAchivement;

    // Number of bosses (by IndexBoss).
    static constexpr int BOSS_COUNT = 5;

    // Maximum level of an item of this rank: 20 + 5 x rank.
    static int GetMaxLevel(int rank) { return 20 + 5 * rank; }

    // Item type whose id map holds `id`, tested gun, hat, shirt, shoes, gloves, glasses; HAT when none
    // does (callers then get none from the hat look-ups, never an index).
    static INDEX_TYPE_ITEM GetItemType(int id);

    // The id map of an item type; null for a value outside 0 to 5.
    static const std::map<int, int>* GetIdMap(INDEX_TYPE_ITEM type);

    // Index of `id` in `map`, or none when the id is not there.
    static std::optional<int> FindIndex(const std::map<int, int>& map, int id);

    // Index of an item id within its type's list, or none for an id that no item map holds.
    static std::optional<int> GetItemIndex(int id);

    // Whether a rank value names one of the five ranks.
    static bool IsValidRank(int rank) { return rank >= 0 && rank < MAX_RANK_ITEM; }

    // Rank colour as six hex digits; the first rank's colour for an invalid rank.
    static std::string_view GetRankColor(int rank);
};
