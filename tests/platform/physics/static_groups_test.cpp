/*
 * Checks that queries and contacts notice changes to static colliders that were already at rest.
 * Row builds two boxes under one parent, the table applies one change to the settled row, and a
 * ray probe then tells which box is nearest and how far off it is. The row must settle before the
 * change and take a step after it, because the aim is to catch remembered state that was not
 * renewed.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>

#include "PhysicsFixture.h"

namespace ks::test {
namespace {

// Static colliders under one parent share one solver body, and those that rest are left out of the
// per-step sync until they change. Every change below must still reach the queries.
struct Row : PhysicsFixture {
    // Declared before a and b because their initialisers call Child, which reads grid; members are
    // initialised in the order of declaration.
    GameObject* grid = Object("Grid", {0, 0});
    GameObject* other = Object("Other", {0, 10});
    BoxCollider2D* a = Child("A", {5, 0});
    BoxCollider2D* b = Child("B", {8, 0});

    BoxCollider2D* Child(const char* name, Vec2 local) {
        GameObject* o = engine.scene().CreateObject(name, &grid->transform());
        o->transform().SetLocalPosition(local);
        o->layer = Layers::Obstacle;
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({1, 1});
        return box;
    }
    // The nearest obstacle along +x from `from`, as "name@distance", or "none".
    std::string Probe(Vec2 from, Vec2 dir = {1, 0}) {
        const RaycastHit2D hit =
            physics.Raycast(from, dir, 50.0f, QueryFilter(LayerMask::FromLayer(Layers::Obstacle)));
        if (!hit) return "none";
        char text[64];
        std::snprintf(text, sizeof text, "%s@%.2f", hit.collider->gameObject().name.c_str(), hit.distance);
        return text;
    }
};

struct GroupCase {
    const char* name;
    std::function<void(Row&)> change;
    Vec2 from;
    Vec2 dir;
    const char* expected;
};

class StaticGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(StaticGroups, QueriesSeeTheChange) {
    const GroupCase& c = GetParam();
    Row row;
    // Two frames: the colliders are built, then found at rest.
    row.Step(2);
    // A is centred at x = 5 with width 1, so its near face is at 4.5. The case stops here if that
    // fails, since a change to a wrong start would prove nothing.
    ASSERT_EQ(row.Probe({0, 0}), "A@4.50");
    c.change(row);
    row.Step();
    EXPECT_EQ(row.Probe(c.from, c.dir), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaticGroups,
    ::testing::Values(
        GroupCase{"nothing", [](Row&) {}, {0, 0}, {1, 0}, "A@4.50"},
        GroupCase{"the parent moves: both go with it",
                  [](Row& r) {
                      r.grid->transform().SetPosition({0, 3});
                  },
                  {0, 3},
                  {1, 0},
                  "A@4.50"},
        GroupCase{"the parent moves: nothing is left behind",
                  [](Row& r) {
                      r.grid->transform().SetPosition({0, 3});
                  },
                  {0, 0},
                  {1, 0},
                  "none"},
        GroupCase{"the parent turns a quarter",
                  [](Row& r) { r.grid->transform().SetRotation(90); },
                  {0, 0},
                  {0, 1},
                  "A@4.50"},
        GroupCase{"the parent grows twice as large",
                  [](Row& r) {
                      r.grid->transform().SetLocalScale({2, 2});
                  },
                  {0, 0},
                  {1, 0},
                  "A@9.00"},
        GroupCase{"one child moves on its own",
                  [](Row& r) {
                      r.a->transform().SetLocalPosition({2, 0});
                  },
                  {0, 0},
                  {1, 0},
                  "A@1.50"},
        GroupCase{"one child moves away: the other is next",
                  [](Row& r) {
                      r.a->transform().SetLocalPosition({5, 4});
                  },
                  {0, 0},
                  {1, 0},
                  "B@7.50"},
        GroupCase{"one child grows",
                  [](Row& r) {
                      r.a->SetSize({3, 1});
                  },
                  {0, 0},
                  {1, 0},
                  "A@3.50"},
        GroupCase{"one child takes an offset",
                  [](Row& r) {
                      r.a->SetOffset({-1, 0});
                  },
                  {0, 0},
                  {1, 0},
                  "A@3.50"},
        GroupCase{"one child leaves the layer",
                  [](Row& r) { r.a->gameObject().layer = Layers::Box; },
                  {0, 0},
                  {1, 0},
                  "B@7.50"},
        GroupCase{
            "one child is switched off", [](Row& r) { r.a->SetEnabled(false); }, {0, 0}, {1, 0}, "B@7.50"},
        GroupCase{"one child is destroyed",
                  [](Row& r) { r.engine.scene().Destroy(&r.a->gameObject()); },
                  {0, 0},
                  {1, 0},
                  "B@7.50"},
        GroupCase{"one child goes to another parent",
                  [](Row& r) { r.a->transform().SetParent(&r.other->transform(), false); },
                  {0, 10},
                  {1, 0},
                  "A@4.50"},
        GroupCase{"the parent goes under a moved one",
                  [](Row& r) {
                      r.other->transform().SetPosition({0, 20});
                      // Passing false keeps the local position, so the grid lands on Other at (0,
                      // 20) and A, at local (5, 0), ends up at (5, 20).
                      r.grid->transform().SetParent(&r.other->transform(), false);
                  },
                  {0, 20},
                  {1, 0},
                  "A@4.50"}),
    [](const auto& info) {
        // "the parent moves: both go with it" -> "TheParentMovesBothGoWithIt"
        std::string id;
        bool upper = true;
        for (const char* p = info.param.name; *p; ++p) {
            // GoogleTest does not accept spaces or punctuation in parameter names, so they are
            // dropped and the next letter is raised to keep the words apart. The cast is needed
            // because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(*p))) {
                upper = true;
                continue;
            }
            id += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        }
        return id;
    });

TEST(StaticGroupsBodies, ChildrenOfAParentThatGainsABodyRideIt) {
    Row row;
    row.Step(2);
    auto* body = row.grid->AddComponent<Rigidbody2D>();
    body->SetBodyType(BodyType::Kinematic);
    body->SetVelocity({0, 6});
    row.Step(10);  // 10 steps of 1/50 s at 6 units a second
    ASSERT_NEAR(row.grid->transform().position().y, 1.2f, 1e-3f);
    EXPECT_EQ(row.Probe({0, 1.2f}), "A@4.50");
    // A now covers y 0.7 to 1.7, so a hit at y = 0 would mean that a shape was left at the old
    // place.
    EXPECT_EQ(row.Probe({0, 0}), "none");
}

TEST(StaticGroupsContacts, AWallThatLeavesTheLayersOfABallLetsItThrough) {
    PhysicsFixture f;
    GameObject* grid = f.Object("Grid", {0, 0});
    GameObject* wallObject = f.engine.scene().CreateObject("Wall", &grid->transform());
    wallObject->transform().SetLocalPosition({2, 0});
    wallObject->layer = Layers::Obstacle;
    wallObject->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    Collider* ball = f.Circle("Ball", {0, 0}, 0.5f, Layers::Player);
    f.Body(ball, BodyType::Dynamic)->SetVelocity({5, 0});
    f.Step(30);
    ASSERT_LT(ball->transform().position().x, 1.02f) << "the wall stops it first";
    // The wall rests (nothing of it moved), so only its layer changes while the ball touches it.
    f.physics.SetLayerCollision(Layers::Player, Layers::Box, false);
    wallObject->layer = Layers::Box;
    // The wall stopped the ball, so its speed is set again. At 5 units a second, 30 steps of 1/50
    // s cover 3 units, from about 1 to 4; past x = 3 the whole ball has cleared the wall's far
    // face at 2.5.
    ball->attachedRigidbody()->SetVelocity({5, 0});
    f.Step(30);
    EXPECT_GT(ball->transform().position().x, 3.0f);
}

}  // namespace
}  // namespace ks::test
