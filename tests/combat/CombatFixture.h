#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameStatics.h"
#include "combat/CombatTemplates.h"
#include "level/CharacterStat.h"
#include "level/DataResourceInGame.h"
#include "level/ObjectPoolManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace combat_test {

// A headless engine on a manual clock with physics, the game's weapon and projectile templates and
// a pool manager to take shots from. Frames are 0.02 s, as are fixed steps.
class CombatFixture : public ::testing::Test {
protected:
    CombatFixture() : engine(std::make_unique<ks::ManualClock>(), 11) {
        ResetGameStatics();
        physics = &engine.AddSystem<ks::PhysicsSystem>();
        engine.time().fixedDeltaTime = kDt;
        resources = DataResourceInGame::Default(0);
        CombatTemplates::RegisterWeaponsAndProjectiles(engine, resources);
        pools = engine.scene().CreateObject("Pools")->AddComponent<ObjectPoolManager>();
        pools->dataResource = &resources;
    }

    ~CombatFixture() override { ResetGameStatics(); }

    static constexpr float kDt = 0.02f;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    ks::GameObject* Wall(ks::Vec2 center, ks::Vec2 size) {
        ks::GameObject* w = engine.scene().CreateObject("Wall");
        w->layer = ks::Layers::Obstacle;
        w->transform().SetPosition(center);
        w->AddComponent<ks::BoxCollider2D>()->SetSize(size);
        return w;
    }

    // Stats of a plain gun: 10 damage, 3 a magazine, a shot every 0.25 s, reload 1 s, speed 100.
    static CharacterStat GunStat() {
        CharacterStat s;
        s.health = 100;
        s.gunDamage = 10;
        s.amountOfBullet = 3;
        s.shootSpeed = 0.25f;
        s.reloadSpeed = 1.0f;
        s.bulletSpeed = 100;
        s.range = 6.0f;
        s.moveSpeed = 3.0f;
        return s;
    }

    // A character with a kinematic body, a circle of 0.4, health, controller, movement and a weapon
    // holder, a model child, and the stats `stat` (its health set from them).
    ks::Character* MakeCharacter(const std::string& name, ks::Vec2 at, ks::CharacterType type,
                                 const CharacterStat& stat = GunStat()) {
        ks::GameObject* o = engine.scene().CreateObject(name);
        const bool player = type == ks::CharacterType::Player;
        o->layer = player ? ks::Layers::Player : ks::Layers::Enemy;
        o->tag = player ? "Player" : "Enemy";
        o->transform().SetPosition(at);
        o->AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
        o->AddComponent<ks::CircleCollider2D>()->SetRadius(0.4f);
        auto* h = o->AddComponent<ks::Health>();
        h->initialHealth = h->maximumHealth = h->currentHealth = stat.health;
        o->AddComponent<ks::CharacterController2D>();
        auto* c = o->AddComponent<ks::Character>();
        c->characterType = type;
        c->model = engine.scene().CreateObject("Model", &o->transform());
        o->AddComponent<ks::CharacterMovement>()->readInput = false;
        o->AddComponent<ks::CharacterHandleWeapon>();
        c->SetStats(stat);
        return c;
    }

    ks::Engine engine;
    ks::PhysicsSystem* physics = nullptr;
    DataResourceInGame resources;
    ObjectPoolManager* pools = nullptr;
};

}  // namespace combat_test
