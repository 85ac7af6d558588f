#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "ai/AIActionLookAround.h"
#include "ai/AIActionMoveBackPatrol.h"
#include "ai/AIActionMoveBackToPos.h"
#include "ai/AIActionMovePatrol2D.h"
#include "ai/AIActionMoveRandomly2D.h"
#include "ai/AIActionMoveToPosition2D.h"
#include "ai/AIActionMoveToPositionRandomly.h"
#include "ai/AIDecisionDetectTargetConeOfVision2D.h"
#include "ai/AIRegistry.h"
#include "combat/CharacterRotation2D.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/physics/Collider.h"

namespace ai_test {
namespace {

class EnemyMovement : public AIFixture {
protected:
    // Walls from an ASCII map: '#' is a wall cell of one unit, row 0 at the top; cell (c, r) has its
    // centre at (c + 0.5, rows - r - 0.5) shifted by `origin`.
    void Walls(const std::vector<std::string>& rows, ks::Vec2 origin) {
        const int n = static_cast<int>(rows.size());
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (rows[r][c] == '#') Wall(origin + ks::Vec2{c + 0.5f, n - r - 0.5f}, {1.0f, 1.0f});
        Step(0.0f);
    }
};

// An east-west corridor: facing east skips east, north and south hit the corridor's sides at once,
// so the enemy turns west. In the open near the world's origin a ray that meets nothing counts the
// whole reach: the enemy must not pick the one direction with a wall in it.
TEST_F(EnemyMovement, WiseDirectionOnAsciiFixtures) {
    struct Row {
        std::vector<std::string> map;
        ks::Vec2 origin, at, facing, expected;
    };
    StartWithEnemies({0, -30}, {});
    const ks::LayerMask mask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    const Row rows[] = {
        {{"############", "            ", "############"}, {40, 40}, {41.5f, 41.5f}, {1, 0}, {-1, 0}},
        {{"#    ", "#    ", "#    "}, {-2.5f, -1.5f}, {0.3f, 0.0f}, {0, 1}, {1, 0}},
    };
    for (const Row& r : rows) {
        Walls(r.map, r.origin);
        const ks::Vec2 got = AIActionMoveRandomly2D::WiseDirection(r.at, r.facing, 6.0f, mask);
        EXPECT_NEAR(got.x, r.expected.x, 1e-4f) << "at " << r.at.x << "," << r.at.y;
        EXPECT_NEAR(got.y, r.expected.y, 1e-4f) << "at " << r.at.x << "," << r.at.y;
    }
}

// Cone detection measures the line now: a wall put between enemy and player after the cone's last
// scan still breaks sight; snipers are not stopped by it.
TEST_F(EnemyMovement, ConeDetectionTable) {
    struct Row {
        const char* name;
        ks::Vec2 player;
        bool wallAfterScan;
        bool sniper;
        bool expected;
    };
    const Row rows[] = {
        {"in front", {3, 0}, false, false, true},
        {"beyond the radius", {7, 0}, false, false, false},
        {"behind", {-3, 0}, false, false, false},
        {"wall after the scan", {3, 0}, true, false, false},
        {"sniper, wall after the scan", {3, 0}, true, true, true},
    };
    auto enemies = StartWithEnemies({0, -30}, {{0, 0}});
    ks::Character* e = enemies[0];
    auto* detect = e->gameObject().GetComponent<AIDecisionDetectTargetConeOfVision2D>();
    ASSERT_NE(detect, nullptr);
    BrainOf(e).SetBrainActive(false);
    for (const Row& r : rows) {
        e->gameObject().name = r.sniper ? "AI_SNIPER_Enemy" : "Enemy";
        BrainOf(e).TransitionToState("Search");
        BrainOf(e).target = nullptr;
        MovePlayer(r.player);
        Place(e, {0, 0}, 0.0f);
        auto* cone = e->gameObject().GetComponent<ks::ConeOfVision2D>();
        cone->scanFrequency = 1000.0f;
        Step(0.0f);
        cone->ScanForTargets();
        ks::GameObject* wall = r.wallAfterScan ? Wall({1.5f, 0.0f}, {0.4f, 3.0f}) : nullptr;
        Step(0.0f);
        if (auto* rot = e->gameObject().GetComponent<CharacterRotation2D>())
            rot->SwitchRotationType(CharacterRotation2D::RotationModes::None);
        EXPECT_EQ(detect->Decide(), r.expected) << r.name;
        if (wall) engine.scene().Destroy(wall);
        Step(0.0f);
    }
}

// Every action that hands movement to the path follower, or walks itself, leaves the body standing
// and driven by the actions again.
TEST_F(EnemyMovement, ExitLeavesTheBodyStandingUnderTheActions) {
    auto enemies = StartWithEnemies({0, -30}, {{0, 0}});
    ks::GameObject& o = enemies[0]->gameObject();
    std::vector<std::pair<const char*, ks::AIAction*>> actions = {
        {"roam", o.AddComponent<AIActionMoveToPositionRandomly>()},
        {"chase", o.AddComponent<AIActionMoveToPosition2D>()},
        {"patrol", o.AddComponent<AIActionMovePatrol2D>()},
        {"back to patrol", o.AddComponent<AIActionMoveBackPatrol>()},
        {"back to spawn", o.AddComponent<AIActionMoveBackToPos>()},
        {"wander", o.AddComponent<AIActionMoveRandomly2D>()},
    };
    auto* movement = o.GetComponent<ks::CharacterMovement>();
    BrainOf(enemies[0]).SetBrainActive(false);
    for (auto& [name, action] : actions) {
        BrainOf(enemies[0]).AddAction("Test", action);
        BrainOf(enemies[0]).TransitionToState("Test");
        movement->SetMovement({1.0f, 0.0f});
        enemies[0]->movementType = ks::MovementType::PathFinding;
        action->PerformAction();
        movement->SetMovement({1.0f, 0.0f});
        BrainOf(enemies[0]).TransitionToState("Walk");
        EXPECT_EQ(enemies[0]->movementType, ks::MovementType::JoyStick) << name;
        EXPECT_FLOAT_EQ(movement->movementInput().SqrLength(), 0.0f) << name;
        BrainOf(enemies[0]).FindState("Test")->actions.clear();
    }
}

// A look-around left before it faced the player never starts its sweep later, under another state.
TEST_F(EnemyMovement, LookAroundLeftBeforeFacingNeverSweepsLater) {
    auto enemies = StartWithEnemies({0, -30}, {{0, 0}});
    ks::Character* e = enemies[0];
    auto* rotation = e->gameObject().GetComponent<CharacterRotation2D>();
    rotation->RotateToTarget = 0.5f;
    BrainOf(e).TransitionToState("Search");
    Step(1.0f / 60.0f);
    ASSERT_FALSE(rotation->IsFacing());
    BrainOf(e).TransitionToState("Shoot");
    BrainOf(e).SetBrainActive(false);
    for (int i = 0; i < 600; ++i) Step(1.0f / 60.0f);
    EXPECT_FALSE(rotation->IsSearching());
    EXPECT_NE(rotation->RotationMode, CharacterRotation2D::RotationModes::Free);
}

// Every shipped brain builds with the game's actions and decisions, params and all.
TEST_F(EnemyMovement, ShippedBrainsBuild) {
    StartWithEnemies({0, -30}, {});
    for (const char* kind : AITemplates::kArchetypes) {
        std::ifstream in(std::string(KS_SOURCE_DIR) + "/assets/brains/" + kind + ".json");
        std::stringstream text;
        text << in.rdbuf();
        ks::GameObject* o = engine.scene().CreateObject(kind);
        std::string error;
        EXPECT_NE(AIRegistry::Factory().BuildFromText(*o, text.str(), &error), nullptr)
            << kind << ": " << error;
    }
}

// A brain file whose params name a field that does not exist, or give a field the wrong kind of
// value, is refused instead of passing as the default.
TEST_F(EnemyMovement, BrainParamsAreChecked) {
    StartWithEnemies({0, -30}, {});
    const char* bad[] = {
        R"({"states":[{"name":"Walk","actions":[{"type":"Shoot","params":{"ReactionTme":1}}]}]})",
        R"({"states":[{"name":"Walk","actions":[{"type":"Shoot","params":{"ReactionTime":"soon"}}]}]})",
        R"({"states":[{"name":"Walk","transitions":[{"decision":{"type":"AIDecisionAtkRange","params":{"Attack_Range":[1]}}}]}]})",
    };
    for (const char* text : bad) {
        ks::GameObject* o = engine.scene().CreateObject("Bad");
        std::string error;
        EXPECT_EQ(AIRegistry::Factory().BuildFromText(*o, text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Two roaming enemies that meet back off, but a roam whose state is not current leaves the route
// of whatever the enemy does now alone.
TEST_F(EnemyMovement, RoamBacksOffOnlyWhileItsStateRuns) {
    auto enemies = StartWithEnemies({0, -30}, {{0, 0}, {0.5f, 0}});
    ks::GameObject& o = enemies[0]->gameObject();
    auto* roam = o.AddComponent<AIActionMoveToPositionRandomly>();
    BrainOf(enemies[0]).SetBrainActive(false);
    BrainOf(enemies[0]).AddAction("Roam", roam);
    auto* route = o.GetComponent<CharacterPathfinder2D>();
    ks::Collider* other = enemies[1]->gameObject().GetComponent<ks::Collider>();
    ks::GameObject* goal = o.scene().CreateObject("Goal");
    route->Target = goal;
    for (bool current : {false, true}) {
        BrainOf(enemies[0]).TransitionToState(current ? "Roam" : "Walk");
        goal->transform().SetPosition({9, 9});
        o.GetComponent<ks::CharacterMovement>()->SetMovement({1, 0});
        roam->OnTriggerEnter2D(other);
        EXPECT_EQ(goal->transform().position().x == 9.0f, !current) << "current " << current;
    }
}

}  // namespace
}  // namespace ai_test
