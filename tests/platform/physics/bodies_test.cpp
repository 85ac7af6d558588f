/*
 * Checks how dynamic, kinematic and static colliders move, collide and follow their transforms.
 * Most tests set a velocity or a target, run a known number of fixed steps of 0.02 seconds and
 * compare positions with speed times time. Others change a transform or the hierarchy directly and
 * then ask the physics system with a query, to show that both sides agree on where things are. The
 * last test leaves the physics system out altogether.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace ks::test {
namespace {

using Lines = std::vector<std::string>;

TEST(Bodies, ADynamicBodyHittingAWallReportsContactsFromEachSide) {
    PhysicsFixture f;
    Collider* wall = f.Box("Wall", {2, 0}, {1, 4}, Layers::Obstacle);
    Collider* ball = f.Circle("Ball", {0, 0}, 0.5f, Layers::Player);
    Rigidbody2D* rb = f.Body(ball, BodyType::Dynamic);
    rb->SetVelocity({5, 0});
    ContactLog* ballLog = f.Watch(ball);
    ContactLog* wallLog = f.Watch(wall);
    // 30 steps at speed 5 would carry the ball 3 units, but the wall is 1 unit away, so the ball
    // spends the rest of the run against it.
    f.Step(30);
    EXPECT_EQ(ballLog->lines, (Lines{"Hit:Wall"})) << "enter once, however long it rests there";
    EXPECT_EQ(wallLog->lines, (Lines{"Hit:Ball"}));
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& seenByBall = ballLog->collisions[0];
    ASSERT_FALSE(seenByBall.contacts.empty());
    // The near face of the wall: 2 minus half its width of 1.
    EXPECT_NEAR(seenByBall.contacts[0].point.x, 1.5f, 0.05f);
    EXPECT_NEAR(seenByBall.contacts[0].normal.x, -1.0f, 1e-4f) << "from the wall towards the ball";
    EXPECT_EQ(seenByBall.ownCollider, ball);
    EXPECT_EQ(seenByBall.rigidbody(), nullptr) << "the wall is static";
    // The other side's velocity minus its own: 0 - 5 = -5 from the ball's view.
    EXPECT_NEAR(seenByBall.relativeVelocity.x, -5.0f, 0.01f);
    // The wall's log describes the same contact with the normal turned round.
    EXPECT_NEAR(wallLog->collisions[0].contacts[0].normal.x, 1.0f, 1e-4f);
    EXPECT_EQ(wallLog->collisions[0].rigidbody(), rb);
    // The centre stops one radius before the face, at 1.5 - 0.5 = 1.0; the 0.02 leaves room for a
    // slight overlap.
    EXPECT_LT(ball->transform().position().x, 1.0f + 0.02f) << "the wall stops it";
}

TEST(Bodies, AKinematicBodyPassesThroughWallsButCastsSeeThem) {
    PhysicsFixture f;
    Collider* wall = f.Box("Wall", {2, 0}, {1, 4}, Layers::Obstacle);
    Collider* soldier = f.Circle("Soldier", {0, 0}, 0.5f, Layers::Player);
    Rigidbody2D* rb = f.Body(soldier, BodyType::Kinematic);
    ContactLog* log = f.Watch(soldier);
    rb->SetVelocity({10, 0});
    f.Step(10);  // 2 units: through the wall's near face
    EXPECT_NEAR(soldier->transform().position().x, 2.0f, 1e-3f);
    // A kinematic body meeting a static collider brings no callback, even while the two overlap.
    EXPECT_TRUE(log->lines.empty());
    rb->SetVelocity({});
    soldier->transform().SetPosition({0, 0});
    // Movement code stops itself with a cast that looks past its own collider.
    RaycastHit2D hit = f.physics.CircleCast({0, 0}, 0.5f, {1, 0}, 5, QueryFilter(LayerMask::All(), soldier));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall);
    // The distance is how far the circle's centre travels until it touches: 1.5 - 0.5 = 1.0.
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST(Bodies, AKinematicBodyPushesADynamicOne) {
    PhysicsFixture f;
    Collider* pusher = f.Box("Pusher", {0, 0}, {1, 1});
    Rigidbody2D* kin = f.Body(pusher, BodyType::Kinematic);
    Collider* crate = f.Box("Crate", {1.5f, 0}, {1, 1});
    // Keeps the crate from turning under the push, so its centre stays a fair measure of where its
    // face is.
    f.Body(crate, BodyType::Dynamic)->SetFreezeRotation(true);
    for (int i = 1; i <= 25; ++i) {
        // The target moves 0.1 further each step. The gap between the boxes is 0.5, so they meet
        // around the fifth step and the crate is pushed from then on.
        kin->MovePosition({0.1f * static_cast<float>(i), 0});
        f.Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.5f, 1e-3f);
    // Two boxes of width 1 touch when their centres are 1 apart; 0.9 allows for some overlap.
    EXPECT_GT(crate->transform().position().x, 2.5f + 0.9f) << "pushed ahead of the pusher";
    EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.05f);
    EXPECT_EQ(kin->velocity(), Vec2{}) << "a move leaves the velocity as it was";
}

TEST(Bodies, TransformsAreTheTruth) {
    PhysicsFixture f;
    Collider* ball = f.Circle("Ball", {0, 0}, 0.5f);
    Rigidbody2D* rb = f.Body(ball, BodyType::Dynamic);
    rb->SetVelocity({1, 0});
    // 50 steps of 0.02 seconds at speed 1 make 1 unit.
    f.Step(50);
    EXPECT_NEAR(ball->transform().position().x, 1.0f, 1e-3f) << "a dynamic body writes itself back";
    ball->transform().SetPosition({10, 10});  // a teleport by transform
    f.Step();
    // One step on from the teleport: 10 + 1 * 0.02. Had physics kept its own position, the ball
    // would be near 1.02 instead.
    EXPECT_NEAR(ball->transform().position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f) << "and keeps its velocity";
    EXPECT_EQ(f.physics.OverlapPoint({10.02f, 10}), ball);
}

TEST(Bodies, ChildCollidersRideTheirBodyAndTurnStaticWithoutIt) {
    PhysicsFixture f;
    GameObject* root = f.Object("Tank", {0, 0});
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    GameObject* turret = f.engine.scene().CreateObject("Turret", &root->transform());
    turret->transform().SetLocalPosition({1, 0});
    auto* box = turret->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    EXPECT_EQ(box->attachedRigidbody(), rb);
    rb->SetVelocity({0, 5});
    f.Step(10);  // up 1
    EXPECT_NEAR(turret->transform().position().y, 1.0f, 1e-3f);
    EXPECT_EQ(f.physics.OverlapPoint({1, 1}), box);
    // The local offset (1,0) turned by 90 degrees becomes (0,1), and the root already stands at
    // (0,1).
    root->transform().SetRotation(90.0f);  // the turret swings to (0, 2)
    // Passes the changed transforms to physics without a step, which would also have moved the
    // body on by its velocity.
    f.physics.SyncTransforms();
    EXPECT_EQ(f.physics.OverlapPoint({0, 2}), box);
    rb->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(f.physics.OverlapPoint({0, 2}), box) << "still there, now static";
    // Colliders left without a body do not count as bodies.
    EXPECT_EQ(f.physics.BodyCount(), 0);
    // A collider re-parented under another body follows that body from then on.
    GameObject* other = f.Object("Truck", {5, 5});
    auto* rb2 = other->AddComponent<Rigidbody2D>();
    rb2->SetBodyType(BodyType::Kinematic);
    // The turret keeps its world position (0,2) under the new parent. 10 steps at speed 5 then
    // carry it 1 unit to the right, to (1,2).
    turret->transform().SetParent(&other->transform());
    rb2->SetVelocity({5, 0});
    f.Step(10);
    EXPECT_EQ(box->attachedRigidbody(), rb2);
    EXPECT_EQ(f.physics.OverlapPoint({1, 2}), box);
}

TEST(Bodies, ComponentsWithoutASystemStillMoveByTransform) {
    // The fixture would add a physics system, so this test builds a bare engine and has to set and
    // reset the quiet switch itself.
    Engine engine{std::make_unique<ManualClock>()};
    Log::SetQuiet(true);
    GameObject* o = engine.scene().CreateObject("Loner");
    auto* rb = o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>();
    // With no simulation to carry out the move, the position is written to the transform at once,
    // without a step.
    rb->MovePosition({3, 4});
    EXPECT_EQ(o->transform().position(), (Vec2{3, 4}));
    EXPECT_FALSE(rb->IsSimulated());
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace ks::test
