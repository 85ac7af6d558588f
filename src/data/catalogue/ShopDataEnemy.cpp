/*
 * Looks up an enemy's per-level stats with a bounds check, so a bad level costs a log line and
 * never reads outside an array.
 */
#include "data/catalogue/ShopDataEnemy.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace {

int ValueAt(const std::vector<int>& values, int index, int enemyId) {
    if (index >= 0 && static_cast<size_t>(index) < values.size()) return values[static_cast<size_t>(index)];
    ks::Log::Warning("enemy " + std::to_string(enemyId) + ": level " + std::to_string(index) +
                     " is out of range, using 0");
    // An empty array has no level 0 to fall back to, so the stat reads 0.
    return values.empty() ? 0 : values.front();
}

}  // namespace

int ShopDataEnemy::GetLevelCount() const {
    // The shortest array decides: sizes 5, 5 and 4 give 4.
    return static_cast<int>(std::min({perLevelHP.size(), perLevelArmor.size(), perLevelDamage.size()}));
}

int ShopDataEnemy::GetHP(int levelEnemy) const {
    return ValueAt(perLevelHP, levelEnemy, id);
}

int ShopDataEnemy::GetArmor(int levelEnemy) const {
    return ValueAt(perLevelArmor, levelEnemy, id);
}

int ShopDataEnemy::GetDamage(int levelEnemy) const {
    return ValueAt(perLevelDamage, levelEnemy, id);
}
