/*
 * Looks up the boss and enemy markers of a loaded map and appends a message for each value that
 * breaks a rule. Both checks only add to the caller's problems list, so they can run in either
 * order and share it with other checks. Placement needs the map alone, while the ranges also need
 * the shop's catalogue. Describe opens each message with the file and the marker.
 */
#include "level/LevelCheckRules.h"

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "platform/tilemap/TiledMap.h"

namespace LevelCheckRules {

std::string Describe(const ks::TiledMap& map, const ks::Marker& m) {
    return map.path + ": " + m.type + " \"" + m.name + "\" (object " + std::to_string(m.id) + ")";
}

void CheckBossInArena(const ks::TiledMap& map, std::vector<std::string>& problems) {
    const float top = static_cast<float>(map.height);
    for (const ks::Marker* boss : map.FindMarkers("BossCreator")) {
        // Marker y counts rows upwards from the bottom of the map: on a map 60 high, a boss at y
        // 45 is 15 from the top, which is inside the arena but too low for indexBoss 0.
        const float fromTop = top - boss->position.y;
        // A boss gets at most one placement message, as the dash limit is tested only inside the
        // arena. Both limits are inclusive, so exactly 20 or 3 passes.
        if (fromTop > kArenaRows) {
            problems.push_back(Describe(map, *boss) + " stands " + std::to_string(fromTop) +
                               " below the top, outside the final arena (the top " +
                               std::to_string(static_cast<int>(kArenaRows)) + " rows)");
        } else if (boss->properties.GetInt("indexBoss", -1) == 0 && fromTop > kDashBossRows) {
            problems.push_back(Describe(map, *boss) + " is the dashing boss and stands " +
                               std::to_string(fromTop) + " below the top; its dash needs it within " +
                               std::to_string(static_cast<int>(kDashBossRows)) + " rows of the top");
        }
    }
}

namespace {

// A ninja is a melee enemy of the ninja kind: only its brain has a skill to use.
bool IsNinja(const DataShopController& shop, const ShopDataEnemy& enemy) {
    // An enemy whose weapon the shop doesn't have is no ninja. The text match is case-sensitive
    // and accepts "Ninja" anywhere in the description.
    const WeaponShopData* weapon = shop.GetWeapon(static_cast<int>(enemy.defaultWeapon));
    return weapon && weapon->weaponType == WeaponType::Melee &&
           enemy.description.find("Ninja") != std::string::npos;
}

}  // namespace

void CheckCatalogueRanges(const ks::TiledMap& map, const DataShopController& shop,
                          std::vector<std::string>& problems) {
    for (const ks::Marker* m : map.FindMarkers("EnemyCreator")) {
        const int id = m->properties.GetInt("idEnemy", -1);
        const ShopDataEnemy* enemy = shop.GetEnemy(id);
        if (!enemy) {
            problems.push_back(Describe(map, *m) + ": idEnemy " + std::to_string(id) +
                               " is not an enemy of the catalogue");
            // Without a catalogue entry there is no level count or weapon to test against, so the
            // marker's other checks are skipped.
            continue;
        }
        // A missing level reads as -1 and is reported. An enemy with 3 levels accepts 0 to 2.
        const int level = m->properties.GetInt("levelEnemy", -1);
        if (level < 0 || level >= enemy->GetLevelCount())
            problems.push_back(Describe(map, *m) + ": levelEnemy " + std::to_string(level) +
                               " is not a level of enemy " + std::to_string(id) + " (0 to " +
                               std::to_string(enemy->GetLevelCount() - 1) + ")");
        // The skill is optional, so its absence is no problem, unlike a missing enemy or level.
        if (!m->properties.Find("Skill_ninja")) continue;
        const int skill = m->properties.GetInt("Skill_ninja", -1);
        // Skill 4 passes on any enemy; 0 to 3 must also satisfy IsNinja.
        if (skill < 0 || skill > 4)
            problems.push_back(Describe(map, *m) + ": Skill_ninja " + std::to_string(skill) +
                               " is not a skill (0 hide, 1 camo, 2 talon, 3 vanish, 4 none)");
        else if (skill != 4 && !IsNinja(shop, *enemy))
            problems.push_back(Describe(map, *m) + ": Skill_ninja is given to enemy " + std::to_string(id) +
                               ", which is no ninja");
    }
    for (const ks::Marker* m : map.FindMarkers("BossCreator")) {
        const int index = m->properties.GetInt("indexBoss", -1);
        if (index < 0 || index >= DataConfig::BOSS_COUNT)
            problems.push_back(Describe(map, *m) + ": indexBoss " + std::to_string(index) +
                               " is not a boss (0 to " + std::to_string(DataConfig::BOSS_COUNT - 1) + ")");
    }
}

}  // namespace LevelCheckRules
