#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/framework/Health.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace ks::test {

// An engine on a manual clock with physics, stepped in frames of `dt` seconds.
class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture() : engine(std::make_unique<ManualClock>(), 7) {
        physics = &engine.AddSystem<PhysicsSystem>();
        engine.time().fixedDeltaTime = 0.02f;
    }

    // Runs frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.02f) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.Step(dt);
    }

    GameObject* Wall(Vec2 center, Vec2 size, const std::string& name = "Wall") {
        GameObject* w = engine.scene().CreateObject(name);
        w->layer = Layers::Obstacle;
        w->transform().SetPosition(center);
        w->AddComponent<BoxCollider2D>()->SetSize(size);
        return w;
    }

    // A character with a kinematic body, a circle of radius 0.4, health, controller and movement.
    Character* MakeCharacter(const std::string& name, Vec2 at, CharacterType type, int layer) {
        GameObject* o = engine.scene().CreateObject(name);
        o->layer = layer;
        o->transform().SetPosition(at);
        o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        o->AddComponent<Health>();
        o->AddComponent<CharacterController2D>();
        auto* c = o->AddComponent<Character>();
        c->characterType = type;
        o->AddComponent<CharacterMovement>();
        return c;
    }

    Engine engine;
    PhysicsSystem* physics = nullptr;
};

}  // namespace ks::test
