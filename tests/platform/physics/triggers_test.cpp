/*
 * Checks which trigger events are sent, to whom and in what order, as a mover crosses a patch or
 * stands in it. The first table drives the mover through the patch in different ways and compares
 * the logs of both sides; the later tests start with an overlap and then disable, deactivate,
 * destroy or change objects, sometimes from inside a callback. Take hands over the lines logged so
 * far and empties the log, so the calls whose result is dropped clear earlier events before the
 * step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PhysicsFixture.h"

namespace ks::test {
namespace {

using Lines = std::vector<std::string>;

enum class Move { Transform, MovePosition, Velocity };

// Moves its object half a unit along +x every fixed step, the way the case asks.
class Driver : public Behaviour {
public:
    Move how = Move::Transform;
    void Start() override {
        // Half a unit per step of 0.02 s is 25 units a second. It is set once, since FixedUpdate
        // moves nothing in this mode.
        if (how == Move::Velocity) GetComponentOn<Rigidbody2D>()->SetVelocity({0.5f / 0.02f, 0});
    }
    void FixedUpdate() override {
        const Vec2 next = transform().position() + Vec2{0.5f, 0};
        if (how == Move::Transform) transform().SetPosition(next);
        if (how == Move::MovePosition) GetComponentOn<Rigidbody2D>()->MovePosition(next);
    }

private:
    template <class T>
    T* GetComponentOn() {
        return gameObject().GetComponent<T>();
    }
};

struct SequenceCase {
    const char* name;
    std::optional<BodyType> moverBody;
    Move move;
    std::optional<BodyType> patchBody;
    bool moverTrigger;
    bool patchTrigger;
    bool layersOff;
    Lines moverSees;  // the patch's log mirrors it with "Mover"
};

class TriggerSequence : public ::testing::TestWithParam<SequenceCase> {};

// A circle of radius 0.25 starting at x = -2 crosses a unit square at the origin: it overlaps the
// square at x = -0.5, 0 and 0.5.
TEST_P(TriggerSequence, EntersStaysAndExitsAfterTheStep) {
    // From -2 the mover stands at -1.5, -1, -0.5, 0, 0.5 and 1 after the first six steps. At -1
    // its front edge is at -0.75, short of the square's -0.5, and at 1 its rear edge at 0.75 is
    // past 0.5. That gives one enter, two stays and one exit; the rest of the twelve steps must
    // add nothing.
    const SequenceCase& c = GetParam();
    PhysicsFixture f;
    Collider* patch = f.Box("Patch", {0, 0}, {1, 1}, Layers::Trigger, c.patchTrigger);
    Collider* mover = f.Circle("Mover", {-2, 0}, 0.25f, Layers::Projectile, c.moverTrigger);
    if (c.patchBody) f.Body(patch, *c.patchBody);
    if (c.moverBody) f.Body(mover, *c.moverBody);
    if (c.layersOff) f.physics.SetLayerCollision(Layers::Trigger, Layers::Projectile, false);
    mover->gameObject().AddComponent<Driver>()->how = c.move;
    ContactLog* moverLog = f.Watch(mover);
    ContactLog* patchLog = f.Watch(patch);
    f.Step(12);
    EXPECT_EQ(moverLog->lines, c.moverSees);
    Lines mirrored;
    for (const std::string& l : c.moverSees) mirrored.push_back(l.substr(0, l.find(':')) + ":Mover");
    EXPECT_EQ(patchLog->lines, mirrored);
}

const Lines kThrough{"Enter:Patch", "Stay:Patch", "Stay:Patch", "Exit:Patch"};
constexpr auto K = BodyType::Kinematic;
constexpr auto D = BodyType::Dynamic;

// Events are expected only where at least one side has a body, at least one is a trigger and the
// matrix lets the two layers meet. Each of the last three rows breaks one of these conditions and
// expects silence.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerSequence,
    ::testing::Values(
        SequenceCase{
            "KinematicByTransformIntoStaticTrigger", K, Move::Transform, {}, false, true, false, kThrough},
        SequenceCase{"KinematicByMovePositionIntoStaticTrigger",
                     K,
                     Move::MovePosition,
                     {},
                     false,
                     true,
                     false,
                     kThrough},
        SequenceCase{
            "KinematicByVelocityIntoStaticTrigger", K, Move::Velocity, {}, false, true, false, kThrough},
        SequenceCase{
            "DynamicByVelocityIntoStaticTrigger", D, Move::Velocity, {}, false, true, false, kThrough},
        SequenceCase{
            "KinematicTriggerThroughStaticSolid", K, Move::MovePosition, {}, true, false, false, kThrough},
        SequenceCase{"KinematicIntoKinematicTrigger", K, Move::Transform, K, false, true, false, kThrough},
        SequenceCase{"TriggerThroughTrigger", K, Move::Transform, {}, true, true, false, kThrough},
        SequenceCase{"TwoStaticCollidersNeverTrigger", {}, Move::Transform, {}, false, true, false, {}},
        SequenceCase{"TwoSolidsNeverTrigger", K, Move::Transform, {}, false, false, false, {}},
        SequenceCase{"LayersSwitchedOffInTheMatrix", K, Move::Transform, {}, false, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A kinematic mover parked inside a static trigger patch, both watched.
struct Parked : PhysicsFixture {
    // The order of these members matters: body and the logs need colliders that already exist, and
    // the patch must be made before the mover, because one test counts on the patch hearing the
    // enter first.
    Collider* patch = Box("Patch", {0, 0}, {2, 2}, Layers::Trigger, true);
    Collider* mover = Circle("Mover", {0, 0}, 0.25f, Layers::Player);
    Rigidbody2D* body = Body(mover, BodyType::Kinematic);
    ContactLog* moverLog = Watch(mover);
    ContactLog* patchLog = Watch(patch);
};

TEST(Triggers, AColliderDisabledInsideGetsItsExitAndEntersAgainWhenEnabled) {
    Parked s;
    s.Step(2);
    EXPECT_EQ(s.moverLog->Take(), (Lines{"Enter:Patch", "Stay:Patch"}));
    s.patchLog->Take();
    s.mover->SetEnabled(false);
    s.Step();
    EXPECT_EQ(s.moverLog->Take(), (Lines{"Exit:Patch"}));
    EXPECT_EQ(s.patchLog->Take(), (Lines{"Exit:Mover"}));
    s.Step(2);
    EXPECT_TRUE(s.moverLog->lines.empty());
    s.mover->SetEnabled(true);
    s.Step();
    EXPECT_EQ(s.moverLog->Take(), (Lines{"Enter:Patch"}));
}

TEST(Triggers, AnObjectDeactivatedInsideLeavesWithoutHearingIt) {
    Parked s;
    s.Step();
    s.patchLog->Take();
    s.moverLog->Take();
    s.mover->gameObject().SetActive(false);
    s.Step();
    EXPECT_EQ(s.patchLog->Take(), (Lines{"Exit:Mover"}));
    EXPECT_TRUE(s.moverLog->lines.empty()) << "its behaviours are disabled";
}

TEST(Triggers, AnObjectDestroyedInsideGivesItsPartnerAnExitThatSameFrame) {
    Parked s;
    s.Step();
    s.patchLog->Take();
    // Destroyed outside any physics callback: memory goes at the end of this frame, so the exit must
    // come before that, while the collider it names still exists.
    class Killer : public Behaviour {
    public:
        Collider* victim = nullptr;
        void Update() override {
            if (victim) engine().scene().Destroy(&victim->gameObject());
            // Cleared so that later frames do not destroy the object again through a pointer whose
            // memory is gone.
            victim = nullptr;
        }
    };
    s.Object("Killer", {9, 9})->AddComponent<Killer>()->victim = s.mover;
    s.Step();
    // The physics step still finds the pair standing, then Update destroys the mover, and the exit
    // follows before the same frame ends.
    EXPECT_EQ(s.patchLog->Take(), (Lines{"Stay:Mover", "Exit:Mover"}));
    s.Step(3);
    EXPECT_TRUE(s.patchLog->lines.empty());
    EXPECT_EQ(s.physics.ColliderCount(), 1);
}

// Calls `react` on the first trigger enter it hears.
class Reactor : public Behaviour {
public:
    std::function<void(Collider*)> react;
    void OnTriggerEnter2D(Collider* other) override {
        // Takes the callback out before calling it, so react is already empty if another enter
        // arrives during or after the call, and r keeps the function alive while it runs.
        if (auto r = std::exchange(react, nullptr)) r(other);
    }
};

TEST(Triggers, CallbacksMayDestroyCreateAndMoveObjects) {
    Parked s;
    // The patch was made first, so it hears the enter first and destroys the mover at once, like a
    // hazard killing what enters it; it also spawns a new trigger on top of itself.
    Collider* spawned = nullptr;
    s.patch->gameObject().AddComponent<Reactor>()->react = [&](Collider* other) {
        s.engine.scene().Destroy(&other->gameObject());
        spawned = s.Box("Spawned", {0, 0}, {1, 1}, Layers::Trigger, true);
        // The patch has no body, so the spawned trigger needs one for the pair to send events.
        s.Body(spawned, BodyType::Kinematic);
        s.patch->transform().SetPosition({0.5f, 0});
    };
    Lines moverHeard;
    // The mover's log goes away with the mover during the step, so its lines are sent to a local
    // that outlives it.
    s.moverLog->sink = &moverHeard;
    s.Step();
    EXPECT_EQ(s.patchLog->Take(), (Lines{"Enter:Mover", "Exit:Mover"}));
    EXPECT_TRUE(moverHeard.empty()) << "a destroyed object hears nothing more";
    ASSERT_NE(spawned, nullptr);
    ContactLog* spawnedLog = s.Watch(spawned);
    s.Step();
    EXPECT_EQ(spawnedLog->Take(), (Lines{"Enter:Patch"})) << "a collider made in a callback joins next step";
}

TEST(Triggers, ALayerChangeWhileInsideEndsTheOverlap) {
    Parked s;
    // Switched off for a layer the mover is not on yet, so the overlap stands until the layer
    // changes below; neither object moves.
    s.physics.SetLayerCollision(Layers::Trigger, Layers::Enemy, false);
    s.Step();
    s.moverLog->Take();
    s.mover->gameObject().layer = Layers::Enemy;
    s.Step();
    EXPECT_EQ(s.moverLog->Take(), (Lines{"Exit:Patch"}));
}

TEST(Triggers, ASceneLoadedFromACallbackFreesCollidersSafely) {
    Parked s;
    s.engine.RegisterScene("Empty", [](Engine&) {});
    s.patch->gameObject().AddComponent<Reactor>()->react = [&](Collider*) { s.engine.LoadScene("Empty"); };
    s.Step(3);  // under the address sanitizer, any late event to a freed collider would show here
    // The Empty scene creates no objects, so any collider still counted would come from the scene
    // left behind.
    EXPECT_EQ(s.physics.ColliderCount(), 0);
}

TEST(Triggers, EventsReachTheBodyObjectOfAChildCollider) {
    PhysicsFixture f;
    Collider* patch = f.Box("Patch", {0, 0}, {2, 2}, Layers::Trigger, true);
    GameObject* root = f.Object("Soldier", {0, 0});
    root->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    GameObject* feet = f.engine.scene().CreateObject("Feet", &root->transform());
    feet->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    ContactLog* rootLog = root->AddComponent<ContactLog>();
    ContactLog* patchLog = f.Watch(patch);
    f.Step();
    EXPECT_EQ(rootLog->Take(), (Lines{"Enter:Patch"}));
    // The body's object hears the event, but the partner is told of the child that holds the
    // collider, so Feet and not Soldier.
    EXPECT_EQ(patchLog->Take(), (Lines{"Enter:Feet"}));
}

}  // namespace
}  // namespace ks::test
