#pragma once
#include <string>
#include <vector>

class DataShopController;
namespace ks {
struct Marker;
struct TiledMap;
}  // namespace ks

// The level check's rules on single markers, beside the walk-up rules of LevelCheck.
namespace LevelCheckRules {

// Rows at the top of the map that the boss's arena covers: the window closes round the top two
// half-views of the camera when the boss comes.
constexpr float kArenaRows = 20.0f;
// The first boss dashes 16 units down its lane, so it must stand this near the top.
constexpr float kDashBossRows = 3.0f;
// The starting gun's reach: the tutorial's guards stand beyond it.
constexpr float kStartingReach = 5.0f;

// A boss marker outside the arena (the arena's window would kill it through the death chain and the
// level would be won for free), and the first boss too far from the top for its dash.
void CheckBossInArena(const ks::TiledMap& map, std::vector<std::string>& problems);

// Catalogue ranges: idEnemy an enemy, levelEnemy one of its levels, indexBoss 0 to 4, Skill_ninja 0
// to 4 and only on a ninja (a melee enemy of the ninja kind).
void CheckCatalogueRanges(const ks::TiledMap& map, const DataShopController& shop,
                          std::vector<std::string>& problems);

// The marker's description for problems: "file: type \"name\" (object id)".
std::string Describe(const ks::TiledMap& map, const ks::Marker& m);

}  // namespace LevelCheckRules
