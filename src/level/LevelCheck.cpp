#include "level/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "level/LevelCheckRules.h"
#include "platform/tilemap/TiledMap.h"

namespace {

struct Walk {
    int width = 0;
    int height = 0;
    std::vector<bool> open;
    std::vector<int> from;  // BFS parent index, -1 for the start, -2 for unreached
    // Teleporter links: the cell of a pad to the cell of its destination.
    std::vector<std::pair<int, int>> links;

    int Index(ks::Cell c) const { return c.y * width + c.x; }
    bool Inside(ks::Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width && c.y < height; }
    bool Reached(ks::Cell c) const { return Inside(c) && from[static_cast<size_t>(Index(c))] != -2; }
};

Walk MakeWalk(const ks::TiledMap& map) {
    Walk w;
    w.width = map.width;
    w.height = map.height;
    w.open.assign(static_cast<size_t>(w.width * w.height), false);
    const ks::TileMap* ground = map.FindTileMap("Ground");
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            const ks::Cell c{x, y};
            bool open = ground && ground->HasTile(c);
            for (const ks::TiledTileLayer& layer : map.tileLayers)
                if ((layer.name.starts_with("Obstacle") || layer.name == "Breakable") &&
                    layer.tiles.HasTile(c))
                    open = false;
            w.open[static_cast<size_t>(w.Index(c))] = open;
        }
    return w;
}

void Flood(Walk& w, ks::Cell start) {
    w.from.assign(w.open.size(), -2);
    if (!w.Inside(start) || !w.open[static_cast<size_t>(w.Index(start))]) return;
    std::deque<ks::Cell> queue{start};
    w.from[static_cast<size_t>(w.Index(start))] = -1;
    constexpr int dx[] = {0, 1, 0, -1};
    constexpr int dy[] = {1, 0, -1, 0};
    while (!queue.empty()) {
        const ks::Cell c = queue.front();
        queue.pop_front();
        auto step = [&](ks::Cell n) {
            if (!w.Inside(n) || !w.open[static_cast<size_t>(w.Index(n))] || w.Reached(n)) return;
            w.from[static_cast<size_t>(w.Index(n))] = w.Index(c);
            queue.push_back(n);
        };
        for (int k = 0; k < 4; ++k) step({c.x + dx[k], c.y + dy[k]});
        // A pad takes the walker to its destination as if the two cells were side by side.
        for (const auto& [pad, there] : w.links)
            if (pad == w.Index(c)) step({there % w.width, there / w.width});
    }
}

// The cells of the shortest walk from the start to the highest reachable cell (the one nearest the
// middle of its row).
std::vector<ks::Vec2> WalkUp(const Walk& w) {
    int best = -1;
    for (int y = w.height - 1; y >= 0 && best < 0; --y)
        for (int x = 0; x < w.width; ++x)
            if (w.Reached({x, y}) &&
                (best < 0 || std::abs(x - w.width / 2) < std::abs(best % w.width - w.width / 2)))
                best = w.Index({x, y});
    std::vector<ks::Vec2> path;
    for (int i = best; i >= 0; i = w.from[static_cast<size_t>(i)])
        path.push_back({static_cast<float>(i % w.width) + 0.5f, static_cast<float>(i / w.width) + 0.5f});
    return path;
}

using LevelCheckRules::Describe;

// Each teleporter names another teleporter as its Destination; a pair that does becomes a link of
// the walk. A pad without a sound destination is a problem and links nothing.
void LinkTeleporters(const ks::TiledMap& map, Walk& w, std::vector<std::string>& problems) {
    const std::vector<const ks::Marker*> pads = map.FindMarkers("Teleporter");
    for (const ks::Marker* pad : pads) {
        const int id = pad->properties.GetInt("Destination", 0);
        if (id == pad->id) {
            problems.push_back(Describe(map, *pad) + " is paired with itself and leads nowhere");
            continue;
        }
        const ks::Marker* there = nullptr;
        for (const ks::Marker* other : pads)
            if (other->id == id && other != pad) there = other;
        if (!there) {
            problems.push_back(Describe(map, *pad) + " has no Destination teleporter");
            continue;
        }
        const ks::Cell from = map.grid.WorldToCell(pad->position);
        const ks::Cell to = map.grid.WorldToCell(there->position);
        if (!w.Inside(from) || !w.open[static_cast<size_t>(w.Index(from))]) {
            problems.push_back(Describe(map, *pad) + " does not stand on open ground");
            continue;
        }
        if (w.Inside(to)) w.links.emplace_back(w.Index(from), w.Index(to));
    }
}

void CheckMarker(const ks::TiledMap& map, const Walk& w, const std::vector<ks::Vec2>& up, const ks::Marker& m,
                 std::vector<std::string>& problems) {
    const ks::Cell cell = map.grid.WorldToCell(m.position);
    if (!w.Inside(cell) || !w.open[static_cast<size_t>(w.Index(cell))])
        return problems.push_back(Describe(map, m) + " does not stand on open ground");
    if (!w.Reached(cell))
        return problems.push_back(Describe(map, m) + " cannot be reached from the spawn point");
    const float range = m.properties.GetFloat("rangeToActiveSpawn", 5.0f);
    float nearest = 1e9f;
    for (ks::Vec2 p : up) nearest = std::min(nearest, ks::Vec2::Distance(p, m.position));
    if (nearest > range)
        problems.push_back(Describe(map, m) + " is " + std::to_string(nearest) +
                           " from the walk up the map, beyond its range " + std::to_string(range));
}

// Steps of the walk, from the spawn upwards, until the marker is first within its range (-1: never).
int FirstInRange(const std::vector<ks::Vec2>& up, const ks::Marker& m) {
    const float range = m.properties.GetFloat("rangeToActiveSpawn", 5.0f);
    for (size_t i = up.size(); i-- > 0;)
        if (ks::Vec2::Distance(up[i], m.position) <= range) return static_cast<int>(up.size() - 1 - i);
    return -1;
}

// The boss comes as soon as no enemy is alive, so a walk that reaches the boss's range before an
// enemy's would bring the boss (and the end) with that enemy never met.
void CheckBossComesLast(const ks::TiledMap& map, const std::vector<ks::Vec2>& up, const ks::Marker& boss,
                        std::vector<std::string>& problems) {
    const int bossStep = FirstInRange(up, boss);
    if (bossStep < 0) return;
    for (const ks::Marker* e : map.FindMarkers("EnemyCreator"))
        if (const int step = FirstInRange(up, *e); step >= bossStep)
            problems.push_back(Describe(map, *e) + " comes into range only after the boss marker does");
}

// The highest row the walk from the spawn reaches (-1 when it reaches none).
int TopReached(const Walk& w) {
    for (int y = w.height - 1; y >= 0; --y)
        for (int x = 0; x < w.width; ++x)
            if (w.Reached({x, y})) return y;
    return -1;
}

// An enemy spawns only when the player comes within its range: one that a walk from the spawn to
// the top can pass out of range may never come, and the level can then never be won.
// Markers already reported (unreachable, off the walk up) are left out.
void CheckNotPassable(const ks::TiledMap& map, const Walk& reached, const std::vector<ks::Vec2>& up,
                      ks::Cell start, std::vector<std::string>& problems) {
    const int top = TopReached(reached);
    for (const ks::Marker* e : map.FindMarkers("EnemyCreator")) {
        const float range = e->properties.GetFloat("rangeToActiveSpawn", 5.0f);
        if (!reached.Reached(map.grid.WorldToCell(e->position)) || FirstInRange(up, *e) < 0) continue;
        Walk w = reached;
        for (int y = 0; y < w.height; ++y)
            for (int x = 0; x < w.width; ++x) {
                const ks::Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (ks::Vec2::Distance(at, e->position) <= range)
                    w.open[static_cast<size_t>(w.Index({x, y}))] = false;
            }
        Flood(w, start);
        if (top >= 0 && TopReached(w) == top)
            problems.push_back(Describe(map, *e) + " can be walked past beyond its range " +
                               std::to_string(range) + " on the way up, and would then never spawn");
    }
}

// A patrol walks its route point to point: it needs a route of two or more points on open ground,
// each reachable from the others (one walk joins them all).
void CheckPatrols(const ks::TiledMap& map, const Walk& reached, std::vector<std::string>& problems) {
    for (const ks::Marker* e : map.FindMarkers("EnemyCreator")) {
        if (e->properties.GetString("moveType") != "FollowPath") continue;
        const int pathId = e->properties.GetInt("path", 0);
        const ks::Marker* route = nullptr;
        for (const ks::Marker* m : map.GetMarkers())
            if (m->id == pathId && pathId != 0) route = m;
        if (!route) {
            problems.push_back(Describe(map, *e) + " patrols (FollowPath) but names no path object");
            continue;
        }
        if (route->points.size() < 2) {
            problems.push_back(Describe(map, *e) + " patrols a path of " +
                               std::to_string(route->points.size()) + " point; a route needs two or more");
            continue;
        }
        Walk w = reached;
        Flood(w, map.grid.WorldToCell(route->points.front()));
        for (size_t k = 0; k < route->points.size(); ++k)
            if (!w.Reached(map.grid.WorldToCell(route->points[k]))) {
                problems.push_back(Describe(map, *e) + " patrols to point " + std::to_string(k) +
                                   " of its path, which cannot be walked to from its first point");
                break;
            }
    }
}

// Whether some enemy spawns once the player stands at `at` and then stands beyond the starting
// gun's reach from there; `skip` is left out.
const ks::Marker* GuardOutOfReach(const ks::TiledMap& map, ks::Vec2 at, const ks::Marker* skip) {
    for (const ks::Marker* e : map.FindMarkers("EnemyCreator")) {
        const float d = ks::Vec2::Distance(e->position, at);
        if (e != skip && d <= e->properties.GetFloat("rangeToActiveSpawn", 5.0f) &&
            d > LevelCheckRules::kStartingReach)
            return e;
    }
    return nullptr;
}

// The tutorial level's markers: "Tut2" with a breakable box near it inside the first window around
// the spawn, "PointToMove" on ground the player can walk to, and an enemy that comes at once.
void CheckTutorial(const ks::TiledMap& map, const Walk& w, const ks::Marker& spawn,
                   std::vector<std::string>& problems) {
    // How near the box must be to its marker, and the half height of the camera's first view.
    constexpr float kNearBox = 100.0f;
    constexpr float kFirstWindow = 10.0f;
    const ks::Marker* box = nullptr;
    const ks::Marker* move = nullptr;
    for (const ks::Marker* m : map.FindMarkers("TutorialMarker")) {
        if (m->name == "Tut2") box = m;
        if (m->name == "PointToMove") move = m;
    }
    if (!box) {
        problems.push_back(map.path + ": the tutorial level needs a TutorialMarker \"Tut2\"");
    } else {
        const ks::TileMap* boxes = map.FindTileMap("Breakable");
        bool found = false;
        for (int y = 0; boxes && y < map.height && !found; ++y)
            for (int x = 0; x < map.width && !found; ++x) {
                const ks::Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                found = boxes->HasTile({x, y}) && ks::Vec2::Distance(at, box->position) < kNearBox &&
                        std::abs(at.y - spawn.position.y) < kFirstWindow;
            }
        if (!found)
            problems.push_back(Describe(map, *box) + " has no breakable box near it inside the first view");
    }
    if (!move) {
        problems.push_back(map.path + ": the tutorial level needs a TutorialMarker \"PointToMove\"");
    } else if (!w.Reached(map.grid.WorldToCell(move->position))) {
        problems.push_back(Describe(map, *move) + " cannot be reached from the spawn point");
    }
    const ks::Marker* first = GuardOutOfReach(map, spawn.position, nullptr);
    if (!first)
        problems.push_back(
            map.path +
            ": the tutorial level needs an enemy that spawns at the start and stands beyond the "
            "starting gun's reach");
    if (move && !GuardOutOfReach(map, move->position, first))
        problems.push_back(Describe(map, *move) +
                           " needs a second enemy spawned by the time the player stands there, beyond reach");
}

}  // namespace

std::vector<std::string> LevelCheck::Check(const ks::TiledMap& map) {
    std::vector<std::string> problems;
    const std::vector<const ks::Marker*> spawns = map.FindMarkers("SpawnPlayer");
    if (spawns.size() != 1) {
        problems.push_back(map.path + ": needs exactly one SpawnPlayer marker, has " +
                           std::to_string(spawns.size()));
        if (spawns.empty()) return problems;
    }
    Walk w = MakeWalk(map);
    LinkTeleporters(map, w, problems);
    const ks::Cell start = map.grid.WorldToCell(spawns.front()->position);
    Flood(w, start);
    if (!w.Reached(start)) {
        problems.push_back(map.path + ": the spawn point does not stand on open ground");
        return problems;
    }
    const std::vector<ks::Vec2> up = WalkUp(w);
    for (const char* type : {"EnemyCreator", "BossCreator"})
        for (const ks::Marker* m : map.FindMarkers(type)) CheckMarker(map, w, up, *m, problems);
    for (const ks::Marker* boss : map.FindMarkers("BossCreator"))
        CheckBossComesLast(map, up, *boss, problems);
    if (map.FindMarkers("EnemyCreator").empty()) problems.push_back(map.path + ": has no enemy marker");
    CheckPatrols(map, w, problems);
    CheckNotPassable(map, w, up, start, problems);
    LevelCheckRules::CheckBossInArena(map, problems);
    const bool firstLevel = map.path.ends_with("level_0.tmj");
    if (firstLevel && !map.properties.GetBool("isTutorial", false))
        problems.push_back(map.path + ": the first level is the tutorial and must be marked isTutorial");
    if (map.properties.GetBool("isTutorial", false) || firstLevel)
        CheckTutorial(map, w, *spawns.front(), problems);
    if (map.FindMarkers("BossCreator").size() > 1)
        problems.push_back(map.path + ": has more than one boss marker");
    return problems;
}

std::vector<std::string> LevelCheck::Check(const ks::TiledMap& map, const DataShopController& shop) {
    std::vector<std::string> problems = Check(map);
    LevelCheckRules::CheckCatalogueRanges(map, shop, problems);
    return problems;
}
