#pragma once

namespace ks {
class Engine;
}
struct DataResourceInGame;

// The level's pooled bars, corpses, money drops and alert mark, registered under the names the
// level's resources use, and the ice patch. Every character template gets the part kPart: its pooled
// bar, hurt flash and footprints, and for enemies (not bosses) the money they drop.
class HazardTemplates {
public:
    static constexpr const char* kPart = "hazards";
    // Template of an ice patch (what an ice marker spawns).
    static constexpr const char* kIcePatch = "IcePatch";
    // Template of a boss's lava pool.
    static constexpr const char* kLavaPool = "LavaPool";

    static void Register(ks::Engine& engine, const DataResourceInGame& resources);
};
