#include "data/catalogue/WeaponShopData.h"

#include <string>

#include "platform/core/Log.h"

namespace {

// A stored level or rank outside the table reads as the default (index 0), with one log line.
template <class T>
T ValueAt(const std::vector<T>& values, int index, int gunId, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < values.size()) return values[static_cast<size_t>(index)];
    ks::Log::Warning("gun " + std::to_string(gunId) + ": " + what + " " + std::to_string(index) +
                     " is out of range, using 0");
    return values.empty() ? T{} : values.front();
}

}  // namespace

int WeaponShopData::GetDamage(int level) const {
    return ValueAt(damagePerLevel, level, id, "level");
}

float WeaponShopData::GetPenetration(int level) const {
    return ValueAt(percentAmorPenetrationPerLevel, level, id, "level");
}

ShopDataWeaponPerLevel WeaponShopData::GetPerRank(int rank) const {
    return ValueAt(listShopDataGunPerRank, rank, id, "rank");
}
