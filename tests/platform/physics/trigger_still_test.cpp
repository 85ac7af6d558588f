#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"

// Pairs that stand still are answered from the last step, and each collider's receivers are kept
// between events: these cases change one thing under a standing overlap and check that the events
// follow the change, not the remembered state.
namespace ks::test {
namespace {

using Lines = std::vector<std::string>;

// Hears enters and exits only: its stay hook is the base one.
class EdgeLog : public Behaviour {
public:
    Lines lines;
    void OnTriggerEnter2D(Collider* other) override { lines.push_back("Enter:" + other->gameObject().name); }
    void OnTriggerExit2D(Collider* other) override { lines.push_back("Exit:" + other->gameObject().name); }
};

// A patch of radius 0.5 on a kinematic body that never moves, beside a cell that never moves either;
// `change` alters one of them after the pair has stood for a while. Each change keeps the two within
// each other's bounding boxes, so that only the exact test can tell the new answer.
struct StillCase {
    const char* name;
    Vec2 cellAt;
    Vec2 cellSize;
    std::function<void(CircleCollider2D& patch, BoxCollider2D& cell)> change;
    Lines patchHearsAfter;  // in the two steps after the change
};

class StillPair : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillPair, AChangeToEitherSideIsSeenAtOnce) {
    const StillCase& c = GetParam();
    PhysicsFixture f;
    CircleCollider2D* patch = f.Circle("Patch", {0, 0}, 0.5f, Layers::Trigger, true);
    f.Body(patch, BodyType::Kinematic);
    // The cell lies under a parent, as map cells do, so that it shares a body with its siblings
    // and a change rebuilds its fixture on a body that stays where it is.
    GameObject* grid = f.Object("Grid", {0, 0});
    GameObject* cellObject = f.engine.scene().CreateObject("Cell", &grid->transform());
    cellObject->transform().SetLocalPosition(c.cellAt);
    auto* cell = cellObject->AddComponent<BoxCollider2D>();
    cell->SetSize(c.cellSize);
    cell->SetTrigger(true);
    GameObject* sibling = f.engine.scene().CreateObject("Sibling", &grid->transform());
    sibling->transform().SetLocalPosition({20, 20});
    sibling->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    ContactLog* log = f.Watch(patch);
    f.Step(4);
    log->Take();
    c.change(*patch, *cell);
    f.Step(2);
    EXPECT_EQ(log->Take(), c.patchHearsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, StillPair,
    ::testing::Values(StillCase{"CellShrunkOutOfReach",
                                {0.9f, 0},
                                {1, 1},
                                [](CircleCollider2D&, BoxCollider2D& cell) {
                                    cell.SetSize({0.75f, 1});
                                },
                                {"Exit:Cell"}},
                      StillCase{"PatchShrunkOutOfReach",
                                {0.9f, 0},
                                {1, 1},
                                [](CircleCollider2D& patch, BoxCollider2D&) { patch.SetRadius(0.35f); },
                                {"Exit:Cell"}},
                      StillCase{"CellMovedAwayUnderItsParent",
                                {0.9f, 0},
                                {1, 1},
                                [](CircleCollider2D&, BoxCollider2D& cell) {
                                    cell.transform().SetLocalPosition({1.05f, 0});
                                },
                                {"Exit:Cell"}},
                      StillCase{"CellOffsetAway",
                                {0.9f, 0},
                                {1, 1},
                                [](CircleCollider2D&, BoxCollider2D& cell) {
                                    cell.SetOffset({0.15f, 0});
                                },
                                {"Exit:Cell"}},
                      StillCase{"CellGrownUnderThePatch",
                                {1.05f, 0},
                                {1, 1},
                                [](CircleCollider2D&, BoxCollider2D& cell) {
                                    cell.SetSize({1.2f, 1});
                                },
                                {"Enter:Cell", "Stay:Cell"}},
                      StillCase{"NothingChanges",
                                {0.9f, 0},
                                {1, 1},
                                [](CircleCollider2D&, BoxCollider2D&) {},
                                {"Stay:Cell", "Stay:Cell"}}),
    [](const ::testing::TestParamInfo<StillCase>& info) { return std::string(info.param.name); });

TEST(TriggerReceivers, ABehaviourWithoutAStayHookStillHearsTheExitAfterLongStays) {
    PhysicsFixture f;
    Collider* zone = f.Box("Zone", {0, 0}, {4, 4}, Layers::Trigger, true);
    Collider* walker = f.Circle("Walker", {0, 0}, 0.3f);
    f.Body(walker, BodyType::Kinematic);
    auto* edges = walker->gameObject().AddComponent<EdgeLog>();
    ContactLog* all = f.Watch(walker);
    f.Step(5);
    walker->transform().SetPosition({10, 0});
    f.Step();
    EXPECT_EQ(edges->lines, (Lines{"Enter:Zone", "Exit:Zone"}));
    EXPECT_EQ(all->lines,
              (Lines{"Enter:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone", "Stay:Zone", "Exit:Zone"}));
    (void)zone;
}

// Changes to who hears the feet's events while they stand in the zone.
struct ReceiverCase {
    const char* name;
    // Gets the soldier (with a kinematic body and a log), its feet, and a second body with a log.
    std::function<void(GameObject& soldier, GameObject& feet, GameObject& other)> change;
    Lines soldierHears;  // in the step after the change
    Lines otherHears;
};

class StandingReceivers : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(StandingReceivers, TheNextEventGoesWhereTheChangeSays) {
    const ReceiverCase& c = GetParam();
    PhysicsFixture f;
    f.Box("Zone", {0, 0}, {4, 4}, Layers::Trigger, true);
    GameObject* soldier = f.Object("Soldier", {0, 0});
    soldier->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    GameObject* feet = f.engine.scene().CreateObject("Feet", &soldier->transform());
    feet->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    ContactLog* soldierLog = soldier->AddComponent<ContactLog>();
    GameObject* other = f.Object("Other", {0, 0});
    other->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    ContactLog* otherLog = other->AddComponent<ContactLog>();
    f.Step(3);
    soldierLog->Take();
    c.change(*soldier, *feet, *other);
    f.Step();
    EXPECT_EQ(soldierLog->Take(), c.soldierHears);
    EXPECT_EQ(otherLog->Take(), c.otherHears);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, StandingReceivers,
    ::testing::Values(
        ReceiverCase{"NothingChanges", [](GameObject&, GameObject&, GameObject&) {}, {"Stay:Zone"}, {}},
        ReceiverCase{"ALogAddedToTheFeetHearsTheNextStay",
                     [](GameObject&, GameObject& feet, GameObject& other) {
                         // Heard through the soldier's log below; the feet's own is read by name.
                         feet.AddComponent<ContactLog>()->sink = &other.GetComponent<ContactLog>()->lines;
                     },
                     {"Stay:Zone"},
                     {"Stay:Zone"}},
        ReceiverCase{"TheSoldiersLogDisabledHearsNothing",
                     [](GameObject& soldier, GameObject&, GameObject&) {
                         soldier.GetComponent<ContactLog>()->SetEnabled(false);
                     },
                     {},
                     {}},
        ReceiverCase{"FeetMovedUnderAnotherBodyReportToIt",
                     [](GameObject&, GameObject& feet, GameObject& other) {
                         feet.transform().SetParent(&other.transform(), true);
                     },
                     {},
                     {"Stay:Zone"}}),
    [](const ::testing::TestParamInfo<ReceiverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ks::test
