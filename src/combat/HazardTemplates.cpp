/*
 * Registers builders for pooled combat objects and attaches extra components to character, level,
 * camera and game manager templates. Register walks the level's resources: bars, corpses, item
 * drops and the alert mark get builders of their own, while the other templates get a part
 * function under kPart. The helpers above it work on the root they are handed: AddCharacterHazards
 * equips a body, and AddLevelHazards turns teleporter and ice markers into working objects and
 * links the pads.
 */
#include "combat/HazardTemplates.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "combat/CameraFade.h"
#include "combat/DieObject.h"
#include "combat/DropItemWhenDie.h"
#include "combat/FootStepController.h"
#include "combat/HealthAndGunStateBar.h"
#include "combat/HurtFlashEffect.h"
#include "combat/IceCube.h"
#include "combat/ItemDrop.h"
#include "combat/ItemManager.h"
#include "combat/LavaArea.h"
#include "combat/SpawIce.h"
#include "combat/Teleporter.h"
#include "level/DataResourceInGame.h"
#include "level/GameManager.h"
#include "level/LevelMarker.h"
#include "level/LevelTemplates.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/WorldText.h"

namespace {

// Gap between a character's body and its bar.
constexpr float kBarGap = 0.35f;
// An hour: longer than any level.
constexpr float kMapIceSeconds = 3600.0f;

void BuildWarning(ks::GameObject& root) {
    auto* mark = root.AddComponent<ks::WorldText>();
    mark->text = "!";
    mark->bold = true;
    mark->fontSize = 0.6f;
    mark->color = ks::Color{1.0f, 0.2f, 0.1f, 1.0f};
}

// Bosses drop nothing: only an enemy's data says what it carries.
void AddCharacterHazards(ks::GameObject& root, bool player, bool drops) {
    auto* bar = root.AddComponent<HealthAndGunStateBar>();
    const auto* circle = root.GetComponent<ks::CircleCollider2D>();
    // The bar sits above the collider's edge: a radius of 0.5 puts it 0.85 above the centre, and a
    // body without a circle counts as 0.4. The collider has to be on the root before this part
    // runs, or the fallback is used.
    bar->HealthBarOffset = {0.0f, (circle ? circle->radius() : 0.4f) + kBarGap};
    bar->barColor = player ? 1 : 0;
    auto* flash = root.AddComponent<HurtFlashEffect>();
    if (auto* c = root.GetComponent<ks::Character>()) {
        flash->body = &c->modelObject();
        // Bosses stride without prints.
        if (player || drops) FootStepController::AddTo(root, c->modelObject());
    }
    if (drops) root.AddComponent<DropItemWhenDie>();
}

// A pad of the map: a trigger as wide as the marker (a cell when it is a point).
Teleporter* MakeTeleporter(ks::GameObject& o, const LevelMarker& m) {
    o.AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
    auto* area = o.AddComponent<ks::CircleCollider2D>();
    const float wide = std::max(m.size.x, m.size.y);
    // A marker of 2 by 1 gives a radius of 1, from its longer side; a point marker gives 0.5, a
    // pad one unit wide.
    area->SetRadius(wide > 0.0f ? wide * 0.5f : 0.5f);
    area->SetTrigger(true);
    auto* pad = o.AddComponent<Teleporter>();
    const ks::PropertyMap& p = m.properties;
    // No button on a phone: a pad works by stepping on it unless the map says otherwise.
    pad->autoActivation = p.GetBool("autoActivation", true);
    // From here on a key the map leaves out keeps the value the component was built with.
    pad->OnlyAffectsPlayer = p.GetBool("OnlyAffectsPlayer", pad->OnlyAffectsPlayer);
    pad->TeleportCamera = p.GetBool("TeleportCamera", pad->TeleportCamera);
    pad->FadeToBlack = p.GetBool("FadeToBlack", pad->FadeToBlack);
    pad->FadeDuration = p.GetFloat("FadeDuration", pad->FadeDuration);
    pad->BetweenFadeDuration = p.GetFloat("BetweenFadeDuration", pad->BetweenFadeDuration);
    pad->FreezeDuringFade = p.GetBool("FreezeDuringFade", pad->FreezeDuringFade);
    return pad;
}

// Gives the level's teleporter and ice markers their behaviour once the level is built.
void AddLevelHazards(ks::GameObject& root) {
    // Pads are collected first and linked in a second pass, because a marker may name a
    // destination that comes later in the list and has no Teleporter yet.
    std::vector<std::pair<Teleporter*, const LevelMarker*>> pads;
    for (LevelMarker* m : root.GetComponentsInChildren<LevelMarker>(true)) {
        if (m->type == "Teleporter") pads.emplace_back(MakeTeleporter(m->gameObject(), *m), m);
        if (m->type != "SpawIce") continue;
        auto* spawn = m->gameObject().AddComponent<SpawIce>();
        spawn->IceSpot = HazardTemplates::kIcePatch;
        spawn->SlowPercent = m->properties.GetFloat("SlowPercent", 40.0f);
        // A patch of the map lasts the level unless the map gives it a time.
        spawn->Life_time = m->properties.GetFloat("Life_time", kMapIceSeconds);
    }
    for (auto& [pad, marker] : pads) {
        // Destination holds the id of another pad's marker. A pad is never linked to itself, an id
        // without a match leaves its Destination as it was, and if two markers share an id the
        // later one wins.
        const int destination = marker->properties.GetInt("Destination", 0);
        for (auto& [other, otherMarker] : pads)
            if (other != pad && otherMarker->id == destination) pad->Destination = other;
    }
}

}  // namespace

void HazardTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    auto& t = engine.templates();
    // A resource name left empty registers nothing.
    if (!resources.templateProgressBar.empty())
        t.Register(resources.templateProgressBar, HealthAndGunStateBar::BuildTemplate);
    for (size_t i = 0; i < resources.dieTemplates.size(); ++i) {
        // The position in dieTemplates is the corpse kind, which picks both the look and the pool
        // it returns to. It is captured by value because the builder outlives this loop. Looks are
        // clamped to three, so a fourth entry would look like the third but still carry index 3.
        const int kind = static_cast<int>(i);
        t.Register(resources.dieTemplates[i],
                   [kind](ks::GameObject& root) { DieObject::BuildTemplate(root, kind); });
    }
    if (!resources.itemDrop.empty()) t.Register(resources.itemDrop, ItemDrop::BuildTemplate);
    if (!resources.Warning.empty()) t.Register(resources.Warning, BuildWarning);
    t.Register(kIcePatch, IceCube::BuildTemplate);
    t.Register(kLavaPool, LavaArea::BuildTemplate);
    for (const std::string& name : resources.listLevels) t.AddPart(name, kPart, AddLevelHazards);
    t.AddPart(LevelTemplates::kGameManager, kPart, [](ks::GameObject& root) {
        auto* items = root.AddComponent<ItemManager>();
        // The item manager is initialised before the game manager gets hold of it.
        items->Init();
        if (auto* gm = root.GetComponent<GameManager>()) gm->itemManager = items;
    });
    t.AddPart(LevelTemplates::kCamera, kPart, [](ks::GameObject& root) { root.AddComponent<CameraFade>(); });
    // The two flags set the three outfits: soldiers (true, false) get a green bar and footprints,
    // enemies (false, true) a red bar, footprints and a money drop, bosses (false, false) only the
    // red bar and the hurt flash.
    for (const std::string& name : resources.listTemplateCharacterInGame)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, true, false); });
    for (const std::string& name : resources.listEnemy)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, false, true); });
    for (const std::string& name : resources.listBoss)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, false, false); });
}
