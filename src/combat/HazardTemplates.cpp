#include "combat/HazardTemplates.h"

#include <string>

#include "combat/DieObject.h"
#include "combat/DropItemWhenDie.h"
#include "combat/FootStepController.h"
#include "combat/HealthAndGunStateBar.h"
#include "combat/HurtFlashEffect.h"
#include "combat/IceCube.h"
#include "combat/ItemDrop.h"
#include "combat/LavaArea.h"
#include "level/DataResourceInGame.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/WorldText.h"

namespace {

// Gap between a character's body and its bar.
constexpr float kBarGap = 0.35f;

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

}  // namespace

void HazardTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    auto& t = engine.templates();
    if (!resources.templateProgressBar.empty())
        t.Register(resources.templateProgressBar, HealthAndGunStateBar::BuildTemplate);
    for (size_t i = 0; i < resources.dieTemplates.size(); ++i) {
        const int kind = static_cast<int>(i);
        t.Register(resources.dieTemplates[i],
                   [kind](ks::GameObject& root) { DieObject::BuildTemplate(root, kind); });
    }
    if (!resources.itemDrop.empty()) t.Register(resources.itemDrop, ItemDrop::BuildTemplate);
    if (!resources.Warning.empty()) t.Register(resources.Warning, BuildWarning);
    t.Register(kIcePatch, IceCube::BuildTemplate);
    t.Register(kLavaPool, LavaArea::BuildTemplate);
    for (const std::string& name : resources.listTemplateCharacterInGame)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, true, false); });
    for (const std::string& name : resources.listEnemy)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, false, true); });
    for (const std::string& name : resources.listBoss)
        t.AddPart(name, kPart, [](ks::GameObject& root) { AddCharacterHazards(root, false, false); });
}
