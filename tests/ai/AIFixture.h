#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AITemplates.h"
#include "combat/CharacterRotation2D.h"
#include "combat/CombatTemplates.h"
#include "level/LevelFixture.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"

namespace ai_test {

// A hand-made level whose enemies carry the real brains of their archetype (rifles unless the
// layout names another enemy), the real weapons and rotation, and walls placed by the test.
class AIFixture : public level_test::LevelFixture {
protected:
    AIFixture() {
        // Shots leave on the attack animation's event: the skeletons must be stepped.
        engine.AddSystem<ks::AnimationSystem>(engine);
        CombatTemplates::Register(engine, resources);
        AITemplates::Register(engine, resources, shop.get());
    }

    // Starts the level with the player at `player` and one marker per enemy position; every enemy is
    // spawned at once (the markers' range covers the level) and its brain has had its first tick.
    std::vector<ks::Character*> StartWithEnemies(ks::Vec2 player, std::vector<ks::Vec2> enemies,
                                                 int idEnemy = 1002) {
        StartLevel(level_test::Layout(player, enemies, std::nullopt, 50.0f, idEnemy));
        Step();
        Step();
        std::vector<ks::Character*> made;
        for (auto& ref : gm->listCurrentEnemy) made.push_back(ref.Get());
        return made;
    }

    // A wall of the obstacle layer, centred at `centre`.
    ks::GameObject* Wall(ks::Vec2 centre, ks::Vec2 size) {
        ks::GameObject* w = engine.scene().CreateObject("Wall");
        w->layer = ks::Layers::Obstacle;
        w->transform().SetPosition(centre);
        w->AddComponent<ks::BoxCollider2D>()->SetSize(size);
        return w;
    }

    static ks::AIBrain& BrainOf(ks::Character* c) { return *c->brain(); }
    static std::string StateOf(ks::Character* c) { return c->brain()->currentStateName(); }
    // Places the enemy and points its cone at `facing` degrees (0 along +x).
    static void Place(ks::Character* c, ks::Vec2 at, float facing = 0.0f) {
        c->transform().SetPosition(at);
        if (auto* r = c->gameObject().GetComponent<CharacterRotation2D>()) {
            r->RotateFixAngle(facing);
            r->_newAngle = facing;
        }
        if (auto* cone = c->gameObject().GetComponent<ks::ConeOfVision2D>()) {
            cone->visionRadius = 6.0f;
            cone->SetDirectionAndAngles(facing);
        }
    }
};

}  // namespace ai_test
