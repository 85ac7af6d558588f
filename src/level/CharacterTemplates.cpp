/*
 * Registers one builder per soldier, enemy and boss name with the engine's template registry.
 * Registering only picks the looks; the components are added when a builder runs on a root object.
 * All builders go through BuildBase, which puts physics, health and weapon handling on the root
 * and the skeleton on a child. Enemies then get a cone of vision, while bosses get their own
 * animation names and a part that announces their death.
 */
#include "level/CharacterTemplates.h"

#include <algorithm>
#include <memory>

#include "data/profile/DataManager.h"
#include "level/CharacterLooks.h"
#include "level/DataResourceInGame.h"
#include "level/GameManager.h"
#include "level/GameplayEvent.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/framework/Health.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/render/SortingLayers.h"
#include "presentation/SkeletonAnimationController.h"
#include "presentation/SkeletonCharacterLink.h"

namespace {

// Soldier skeletons fill about half a cell; drawn a quarter larger they read on a phone at a glance.
constexpr float kSoldierBodyScale = 1.25f;

// A boss skeleton has no soldier's animation set: it idles and dies, and its own attack actions play
// the rest. Names equal to the controller's none-name clear the track instead.
CharacterDataAnim BossNames(std::shared_ptr<const ks::SkeletonData> data) {
    // Pistol and rifle entries receive the same names, so a boss looks the same whichever of the
    // two sets is chosen. Walking plays the idle animation as well.
    CharacterDataAnim d;
    d.dataAsset = std::move(data);
    d.idle_Pistol_Start = d.idle_Rifle_Start = "idle";
    d.idle_Pistol = d.idle_Rifle = {"idle"};
    d.walk_Pistol = d.walk_Rifle = "idle";
    d.die = "die";
    return d;
}

// The body: the look's skeleton, drawn and stepped by its renderer, played by the controller.
void AddSkeleton(ks::GameObject& model, const CharacterLook& look, bool boss) {
    auto* renderer = model.AddComponent<ks::SkeletonRenderer>();
    renderer->initialSkin = look.skin;
    const std::string path = "skeletons/" + look.skeleton + ".json";
    if (!renderer->SetSkeleton(path))
        ks::Log::Warning("characters: skeleton " + look.skeleton +
                         " did not load: " + renderer->GetLoadError());
    auto* anim = model.AddComponent<SkeletonAnimationController>();
    anim->skeletonAnimation = renderer->GetAnimation();
    // After a failed load the model still gets its controller and link; without an animation
    // object only the animation names are left unset.
    if (anim->skeletonAnimation) {
        std::shared_ptr<const ks::SkeletonData> data = ks::SkeletonCache::Get(path).data;
        anim->dataAnimation = boss ? BossNames(data) : CharacterDataAnim::HumanNames(data);
    }
    model.AddComponent<SkeletonCharacterLink>();
}

// The parts every character shares; `type` decides player or AI, layer and tag.
ks::Character& BuildBase(ks::GameObject& root, ks::CharacterType type, const CharacterLook& look,
                         bool boss = false) {
    // This one test settles tag, layer and whether movement listens to input, so an enemy or boss
    // does not walk on the player's controls.
    const bool player = type == ks::CharacterType::Player;
    root.tag = player ? "Player" : "Enemy";
    root.layer = player ? ks::Layers::Player : ks::Layers::Enemy;
    root.AddComponent<ks::CircleCollider2D>()->SetRadius(look.radius);
    root.AddComponent<ks::CharacterController2D>();
    root.AddComponent<ks::Health>();
    auto* character = root.AddComponent<ks::Character>();
    character->characterType = type;
    auto* movement = root.AddComponent<ks::CharacterMovement>();
    movement->readInput = player;
    root.AddComponent<ks::CharacterHandleWeapon>();
    // The drawing sits on a child so that it can be scaled apart from the body: a soldier is drawn
    // 1.25 times larger while its collider on the root keeps a radius of 0.4.
    ks::GameObject* model = root.scene().CreateObject("Model", &root.transform());
    character->model = model;
    if (!boss) model->transform().SetLocalScale({kSoldierBodyScale, kSoldierBodyScale});
    AddSkeleton(*model, look, boss);
    return *character;
}

void BuildEnemy(ks::GameObject& root, const CharacterLook& look) {
    BuildBase(root, ks::CharacterType::AI, look);
    root.AddComponent<ks::ConeOfVision2D>();
}

// The flag keeps the model at its own scale and selects BossNames for the animations.
void BuildBoss(ks::GameObject& root, const CharacterLook& look) {
    BuildBase(root, ks::CharacterType::AI, look, true);
}

// Until the boss controller arrives, the boss's fall announces the end here.
void AddBossDeath(ks::GameObject& root) {
    // Relies on the Health that BuildBase puts on the root; without one nothing is hooked up.
    // LevelComplete is raised before GameOver.
    if (ks::Health* health = root.GetComponent<ks::Health>())
        health->OnDeath.Add([] {
            GameplayEvent::Trigger(GameplayEventType::LevelComplete);
            GameplayEvent::Trigger(GameplayEventType::GameOver);
        });
}

}  // namespace

// Without a data manager the shop is null, and every enemy then gets the plain soldier look.
void CharacterTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    const DataShopController* shop = DataManager::instance ? DataManager::instance->dataShop.get() : nullptr;
    Register(engine, resources, shop);
}

void CharacterTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources,
                                  const DataShopController* shop) {
    ks::TemplateRegistry& t = engine.templates();
    for (size_t i = 0; i < resources.listTemplateCharacterInGame.size(); ++i) {
        // The look is worked out now and copied into the builder, which therefore needs neither
        // the shop nor the resource lists later. A catalogue that changes afterwards shows only
        // after registering again. Index 0 pairs the first listed name with the skeleton player_1.
        const CharacterLook look = CharacterLooks::Player(static_cast<int>(i));
        t.Register(resources.listTemplateCharacterInGame[i],
                   [look](ks::GameObject& root) { BuildBase(root, ks::CharacterType::Player, look); });
    }
    for (size_t i = 0; i < resources.listEnemy.size(); ++i) {
        const CharacterLook look = CharacterLooks::Enemy(shop, static_cast<int>(i));
        t.Register(resources.listEnemy[i], [look](ks::GameObject& root) { BuildEnemy(root, look); });
    }
    for (size_t i = 0; i < resources.listBoss.size(); ++i) {
        const CharacterLook look = CharacterLooks::Boss(static_cast<int>(i));
        t.Register(resources.listBoss[i], [look](ks::GameObject& root) { BuildBoss(root, look); });
        // The death handler is a named part apart from the builder, so it can be addressed by
        // kBossDeathPart without touching how the body is made.
        t.AddPart(resources.listBoss[i], kBossDeathPart, AddBossDeath);
    }
}
