/*
 * Gives each enemy template the brain that suits its weapon. Register loads the brain files once,
 * finds the archetype for each entry of listEnemy and adds a part that shares the loaded brains.
 * When that part runs on a root object, AddEnemyBrain adds the components a brain needs and has
 * the registry's factory build the states. The troop components go on as a separate part, and the
 * game manager's template gets the idle movement.
 */
#include "ai/AITemplates.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ai/AIRegistry.h"
#include "ai/CallTroop.h"
#include "ai/EnemyIdleMovement.h"
#include "ai/TroopTriggerWhenDie.h"
#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "level/DataResourceInGame.h"
#include "level/EnemyBrain.h"
#include "level/LevelTemplates.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/framework/PatrolPath.h"
#include "platform/render/AssetPaths.h"

// Each name is at once a file name, a key of the loaded brains and a possible result of
// ArchetypeOf, so a new archetype has to be added here and there alike.
const char* const AITemplates::kArchetypes[4] = {"rifle", "sniper", "melee", "bomber"};

namespace {

using Brains = std::map<std::string, nlohmann::json>;

// Reads each archetype's brain once; a missing or broken file is logged and leaves that archetype
// without a brain (the content check reports it before a run starts).
std::shared_ptr<const Brains> LoadBrains() {
    auto brains = std::make_shared<Brains>();
    for (const char* kind : AITemplates::kArchetypes) {
        const auto path =
            ks::AssetPaths::Resolve(std::string(AITemplates::kBrainFolder) + "/" + kind + ".json");
        std::ifstream in(path);
        if (!in) {
            ks::Log::Error("ai: no brain file " + path.string());
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
        // Parsing runs without exceptions, so a syntax error shows up here as a discarded value.
        if (parsed.is_discarded()) {
            ks::Log::Error("ai: " + path.string() + " is not valid JSON");
            continue;
        }
        (*brains)[kind] = std::move(parsed);
    }
    return brains;
}

void AddEnemyBrain(ks::GameObject& root, const nlohmann::json* brain, bool sniper) {
    // The prefix is added once: "Guard" becomes "AI_SNIPER_Guard", and a name that already starts
    // with AI_SNIPER stays as it is.
    if (sniper && !root.name.starts_with("AI_SNIPER")) root.name = "AI_SNIPER_" + root.name;
    // Enemies walk their routes unseen: only the soldier's route is drawn.
    auto* route = root.GetComponent<CharacterPathfinder2D>();
    // A follower already on the template is reused, which keeps its settings apart from
    // wayDrawLine.
    if (!route) route = root.AddComponent<CharacterPathfinder2D>();
    route->wayDrawLine = WayDrawLine::None;
    if (!root.GetComponent<ks::PatrolPath>()) root.AddComponent<ks::PatrolPath>();
    root.AddComponent<EnemyBrain>();
    // Without a loaded brain the enemy still has its route, patrol path and EnemyBrain, but no
    // states are built for it.
    if (!brain) return;
    std::string error;
    if (!AIRegistry::Factory().Build(root, *brain, &error))
        ks::Log::Error("ai: the brain of " + root.name + " does not build: " + error);
}

}  // namespace

// Goes from the template index back to a catalogue id, then to the enemy's default weapon and its
// type. If mapIdEnemy pairs id 7 with index 2, an enemyIndex of 2 looks up enemy 7. A gap along
// the way, such as no shop, id, enemy or weapon, ends in "rifle".
std::string AITemplates::ArchetypeOf(const DataShopController* shop, int enemyIndex) {
    if (!shop) return "rifle";
    for (const auto& [id, index] : DataConfig::mapIdEnemy) {
        if (index != enemyIndex) continue;
        const ShopDataEnemy* e = shop->GetEnemy(id);
        const WeaponShopData* w = e ? shop->GetWeapon(static_cast<int>(e->defaultWeapon)) : nullptr;
        if (!w) return "rifle";
        switch (w->weaponType) {
            case WeaponType::Sniper:
                return "sniper";
            case WeaponType::Melee:
                return "melee";
            case WeaponType::Throw:
                return "bomber";
            default:
                return "rifle";
        }
    }
    return "rifle";
}

void AITemplates::Register(ks::Engine& engine, const DataResourceInGame& resources,
                           const DataShopController* shop) {
    auto& t = engine.templates();
    // Each part's lambda holds a share of this map, so it outlives Register for as long as a part
    // can still run.
    std::shared_ptr<const Brains> brains = LoadBrains();
    for (size_t i = 0; i < resources.listEnemy.size(); ++i) {
        // The position in listEnemy is the index ArchetypeOf searches for, so reordering that list
        // changes which brain a template gets.
        const std::string kind = ArchetypeOf(shop, static_cast<int>(i));
        t.AddPart(resources.listEnemy[i], kPart, [brains, kind](ks::GameObject& root) {
            // A file that failed to load has no entry here; the null brain passed on is handled in
            // AddEnemyBrain.
            auto it = brains->find(kind);
            AddEnemyBrain(root, it == brains->end() ? nullptr : &it->second, kind == "sniper");
        });
    }
    RegisterTroopCount(engine, resources);
    t.AddPart(LevelTemplates::kGameManager, kPart,
              [](ks::GameObject& root) { root.AddComponent<EnemyIdleMovement>(); });
}

void AITemplates::RegisterTroopCount(ks::Engine& engine, const DataResourceInGame& resources) {
    // Needs neither the catalogue nor the brain files, so it can be called without the rest of
    // Register.
    for (const std::string& name : resources.listEnemy)
        engine.templates().AddPart(name, kTroopPart, [](ks::GameObject& root) {
            root.AddComponent<CallTroop>();
            root.AddComponent<TroopTriggerWhenDie>();
        });
}
