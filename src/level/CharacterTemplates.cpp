#include "level/CharacterTemplates.h"

#include <map>
#include <memory>

#include "data/DataConfig.h"
#include "level/DataResourceInGame.h"
#include "level/GameManager.h"
#include "level/GameplayEvent.h"
#include "platform/anim/SkeletonLoader.h"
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
#include "platform/render/AssetPaths.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/SkeletonAnimationController.h"

namespace {

struct Look {
    std::string skeleton;  // file under assets/skeletons, without .json
    ks::Color tint;
    float radius;
};

std::shared_ptr<const ks::SkeletonData> LoadSkeleton(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const ks::SkeletonData>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    ks::SkeletonLoadResult r =
        ks::SkeletonLoader::LoadFile(ks::AssetPaths::Resolve("skeletons/" + name + ".json").string());
    std::shared_ptr<const ks::SkeletonData> data = r.data;
    if (!data) ks::Log::Warning("characters: skeleton " + name + " did not load: " + r.error);
    cache[name] = data;
    return data;
}

// The parts every character shares; `type` decides player or AI, layer and tag.
ks::Character& BuildBase(ks::GameObject& root, ks::CharacterType type, const Look& look) {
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
    ks::GameObject* model = root.scene().CreateObject("Model", &root.transform());
    character->model = model;
    auto* body = model->AddComponent<ks::SpriteRenderer>();
    body->color = look.tint;
    body->size = ks::Vec2{look.radius * 2.0f, look.radius * 2.0f};
    auto* anim = model->AddComponent<SkeletonAnimationController>();
    if (auto data = LoadSkeleton(look.skeleton)) {
        anim->skeletonAnimation = std::make_shared<ks::SkeletonAnimation>(data);
        anim->dataAnimation = CharacterDataAnim::HumanNames(data);
    }
    return *character;
}

void BuildEnemy(ks::GameObject& root, const Look& look) {
    ks::Character& c = BuildBase(root, ks::CharacterType::AI, look);
    root.AddComponent<ks::ConeOfVision2D>();
    // Until the enemies' own death trigger arrives, their death counts the kill here.
    root.GetComponent<ks::Health>()->OnDeath.Add([] {
        if (GameManager::Instance) GameManager::Instance->OnTroopDie();
    });
    (void)c;
}

void BuildBoss(ks::GameObject& root, const Look& look) {
    BuildBase(root, ks::CharacterType::AI, look);
    // The boss's own controller announces the end when it falls.
    root.GetComponent<ks::Health>()->OnDeath.Add([] {
        GameplayEvent::Trigger(GameplayEventType::LevelComplete);
        GameplayEvent::Trigger(GameplayEventType::GameOver);
    });
}

void RegisterIfAbsent(ks::Engine& engine, const std::string& name, ks::TemplateRegistry::Builder builder) {
    if (!engine.templates().Has(name)) engine.templates().Register(name, std::move(builder));
}

Look EnemyLook(int index) {
    if (index < 2 || index == 8) return {"enemy_sniper", ks::Color::FromBytes(200, 180, 60), 0.4f};
    if (index < 4) return {"enemy_soldier", ks::Color::FromBytes(220, 90, 60), 0.4f};
    if (index < 8) return {"enemy_heavy", ks::Color::FromBytes(150, 70, 160), 0.5f};
    if (index < 21) return {"enemy_ninja", ks::Color::FromBytes(60, 60, 70), 0.4f};
    return {"enemy_rocket", ks::Color::FromBytes(90, 170, 80), 0.45f};
}

}  // namespace

void CharacterTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources) {
    for (size_t i = 0; i < resources.listTemplateCharacterInGame.size(); ++i) {
        const Look look{"player_" + std::to_string(i + 1), ks::Color::FromBytes(70, 140, 230), 0.4f};
        RegisterIfAbsent(engine, resources.listTemplateCharacterInGame[i],
                         [look](ks::GameObject& root) { BuildBase(root, ks::CharacterType::Player, look); });
    }
    for (size_t i = 0; i < resources.listEnemy.size(); ++i) {
        const Look look = EnemyLook(static_cast<int>(i));
        RegisterIfAbsent(engine, resources.listEnemy[i],
                         [look](ks::GameObject& root) { BuildEnemy(root, look); });
    }
    for (size_t i = 0; i < resources.listBoss.size(); ++i) {
        const Look look{"boss_" + std::to_string(i + 1), ks::Color::FromBytes(230, 60, 40), 1.0f};
        RegisterIfAbsent(engine, resources.listBoss[i],
                         [look](ks::GameObject& root) { BuildBoss(root, look); });
    }
}
