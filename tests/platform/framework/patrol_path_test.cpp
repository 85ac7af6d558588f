/*
 * Checks in which order a patrol path hands out its points and when it counts one as reached. The
 * parameterized test teleports a guard close to the current point, steps the engine and records
 * the new index, once for each arrival. A separate test asks about arrival directly, for a distant
 * position and for a path without points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/framework/PatrolPath.h"

namespace ks {
namespace {

struct CycleCase {
    const char* name;
    CycleOption option;
    PossibleStartDirections start;
    std::vector<int> visits;  // current index after each arrival, starting with the first goal
};

class PatrolCycle : public ::testing::TestWithParam<CycleCase> {};

// Walks the path by standing on each current point in turn.
TEST_P(PatrolCycle, VisitsPointsInTheOrderOfItsCycleOption) {
    const CycleCase& c = GetParam();
    Engine engine(std::make_unique<ManualClock>(), 1);
    GameObject* o = engine.scene().CreateObject("Guard");
    // Starting away from the origin tells offsets from world positions: point 1 is (10, 10) + (2,
    // 0) = (12, 10).
    o->transform().SetPosition({10, 10});
    auto* path = o->AddComponent<PatrolPath>();
    path->pathElements = {{0, -2}, {2, 0}, {2, 2}};
    path->cycleOption = c.option;
    path->loopInitialMovementDirection = c.start;
    path->minDistanceToGoal = 0.2f;
    // This step counts no arrival: the guard is 2 units from point 0 and about 2.83 from point 2,
    // the two possible first goals.
    engine.Step(0.02f);
    std::vector<int> seen{path->currentIndex()};
    for (size_t i = 1; i < c.visits.size(); ++i) {
        // Standing 0.1 off the point is inside the 0.2 limit, so arrival must not need an exact
        // match.
        o->transform().SetPosition(path->CurrentPoint() + Vec2{0.1f, 0.0f});
        engine.Step(0.02f);
        seen.push_back(path->currentIndex());
    }
    EXPECT_EQ(seen, c.visits);
    EXPECT_EQ(path->PointAt(1), Vec2(12, 10));  // points are offsets from where the guard stood
}

// At an end, Loop wraps from 2 to 0, BackAndForth turns from 2 to 1, and OnlyOnce keeps repeating
// the last index. Descending runs start at 2.
INSTANTIATE_TEST_SUITE_P(
    Options, PatrolCycle,
    ::testing::Values(
        CycleCase{"Loop", CycleOption::Loop, PossibleStartDirections::Ascending, {0, 1, 2, 0, 1}},
        CycleCase{"BackAndForth",
                  CycleOption::BackAndForth,
                  PossibleStartDirections::Ascending,
                  {0, 1, 2, 1, 0, 1}},
        CycleCase{"OnlyOnce", CycleOption::OnlyOnce, PossibleStartDirections::Ascending, {0, 1, 2, 2, 2}},
        CycleCase{"LoopDescending", CycleOption::Loop, PossibleStartDirections::Descending, {2, 1, 0, 2}},
        CycleCase{
            "OnlyOnceDescending", CycleOption::OnlyOnce, PossibleStartDirections::Descending, {2, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatrolPath, FarFromTheGoalNothingAdvancesAndAnEmptyPathStaysPut) {
    Engine engine(std::make_unique<ManualClock>(), 1);
    GameObject* o = engine.scene().CreateObject("Guard");
    auto* path = o->AddComponent<PatrolPath>();
    path->pointsAreWorld = true;
    path->pathElements = {{5, 0}, {6, 0}};
    engine.Step(0.02f);
    // The position is 0.5 short of the first goal at (5, 0), so the index stays at 0.
    EXPECT_FALSE(path->CheckArrival({4.5f, 0}));
    EXPECT_EQ(path->currentIndex(), 0);
    path->pathElements.clear();
    EXPECT_FALSE(path->CheckArrival({0, 0}));
    // With no points left, the current point falls back to the object's own position.
    EXPECT_EQ(path->CurrentPoint(), o->transform().position());
}

}  // namespace
}  // namespace ks
