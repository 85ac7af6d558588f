#include "map/CharacterPathfinder2D.h"

#include "MapFixture.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/LineRenderer.h"

namespace maptest {
namespace {

class PathFollower : public MapFixture {
protected:
    void Start(WayDrawLine draw = WayDrawLine::DotWaypoint, ks::Vec2 at = {2.3f, 2.2f}) {
        BuildLevel(Field(12, 12));
        StartLevel();
        MakePlayer(at, draw);
        follower = Follower();
    }
    // A straight route of `n` waypoints 3 units apart, with the player standing on waypoint `index`.
    void StandOnRoute(int n, int index) {
        std::vector<Toolbox::Point3> route;
        for (int k = 0; k < n; ++k) route.push_back({1.0f + 3.0f * static_cast<float>(k), 1.0f, 0.0f});
        follower->Waypoints = route;
        follower->NextWaypointIndex = index;
        follower->IsMoving = true;
        player->transform().SetPosition(route[static_cast<size_t>(index)].ToVec2());
    }
    ks::Vec2 Movement() const { return player->FindAbility<ks::CharacterMovement>()->movementInput(); }

    CharacterPathfinder2D* follower = nullptr;
};

TEST_F(PathFollower, FirstPointIsStraightenedOntoTheCharacter) {
    struct Case {
        const char* name;
        ks::Vec2 destination;
        Toolbox::Point3 first;
    };
    Start();
    for (const Case c : {Case{"vertical leg keeps the centre's x", {2.5f, 8.5f}, {2.5f, 2.2f, 0.0f}},
                         Case{"horizontal leg keeps the centre's y", {8.5f, 2.5f}, {2.3f, 2.5f, 0.0f}},
                         Case{"diagonal leg starts on the character", {6.5f, 6.5f}, {2.3f, 2.2f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        follower->SetNewDestination(c.destination);
        ASSERT_TRUE(follower->Waypoints && follower->Waypoints->size() > 2);
        EXPECT_EQ(follower->Waypoints->front(), c.first);
        EXPECT_EQ(follower->NextWaypointIndex, 0);
        EXPECT_TRUE(follower->IsMoving);
    }
}

TEST_F(PathFollower, DoneMovingOnceWithinOneUnitOfTheLastWaypoint) {
    Start();
    int done = 0;
    follower->OnDoneMoving = [&done] { ++done; };
    StandOnRoute(2, 1);
    player->transform().SetPosition({4.0f + 1.01f, 1.0f});
    follower->UpdateFrame();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(follower->NextWaypointIndex, 1);
    EXPECT_GT(Movement().x, -1.01f);
    EXPECT_LT(Movement().x, -0.99f);
    player->transform().SetPosition({4.0f + 1.0f, 1.0f});
    follower->UpdateFrame();
    follower->UpdateFrame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(follower->WayPointEmmty());
    EXPECT_FALSE(follower->IsMoving);
    EXPECT_EQ(Movement(), (ks::Vec2{}));
    // It stays assigned: the next completed route calls it again.
    EXPECT_TRUE(static_cast<bool>(follower->OnDoneMoving));
}

TEST_F(PathFollower, WalkingARouteEndsAtItsGoal) {
    Start();
    int done = 0;
    follower->OnDoneMoving = [&done] { ++done; };
    player->movementType = ks::MovementType::PathFinding;
    follower->SetNewDestination({9.5f, 9.5f});
    Run(6.0f);
    EXPECT_EQ(done, 1);
    EXPECT_LE(ks::Vec2::Distance(player->transform().position(), {9.5f, 9.5f}), 1.0f);
}

struct DrawCase {
    int n;
    int index;
    int dots;
    bool finalDot;
    int linePoints;
};

TEST_F(PathFollower, DrawsTheRestOfTheRouteWhenAWaypointIsReached) {
    // n waypoints, index i: n - i - 2 dots from waypoint i and the end marker; the line has n - i - 1
    // points; a route of two points draws nothing.
    const DrawCase cases[] = {
        {2, 1, 0, false, 0}, {3, 1, 0, true, 0}, {5, 1, 2, true, 3}, {8, 2, 4, true, 5}, {6, 5, 0, true, 0}};
    Start(WayDrawLine::DotWaypoint);
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " i " << c.index);
        follower->DisablePathLine();
        StandOnRoute(c.n, c.index - 1);
        follower->UpdateFrame();
        ASSERT_EQ(follower->NextWaypointIndex, c.index);
        ASSERT_EQ(static_cast<int>(follower->listDots.size()), c.dots);
        for (int k = 0; k < c.dots; ++k)
            EXPECT_EQ(follower->listDots[static_cast<size_t>(k)]->transform().position(),
                      (*follower->Waypoints)[static_cast<size_t>(c.index + k)].ToVec2());
        EXPECT_EQ(follower->spriteFinalDot->activeSelf(), c.finalDot);
    }
}

TEST_F(PathFollower, LineHasTheRestOfTheRouteAndAnArrowOnItsLastLeg) {
    const DrawCase cases[] = {{2, 1, 0, false, 0}, {5, 1, 2, true, 3}, {8, 2, 4, true, 5}};
    Start(WayDrawLine::LineRenderer);
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " i " << c.index);
        follower->DisablePathLine();
        StandOnRoute(c.n, c.index - 1);
        follower->UpdateFrame();
        EXPECT_EQ(follower->lineRenderer->positionCount(), c.linePoints);
        EXPECT_EQ(follower->lineArrow->positionCount(), c.n >= 3 ? 2 : 0);
    }
}

TEST_F(PathFollower, ANewShortRouteOrNoRouteClearsTheOldDrawing) {
    cellSize = 0.4f;  // small cells make a route of two points possible
    BuildLevel(Field(20, 20));
    StartLevel();
    MakePlayer({1.1f, 1.1f});
    follower = Follower();
    follower->SetNewDestination({6.0f, 6.0f});
    ASSERT_FALSE(follower->listDots.empty());
    follower->SetNewDestination({1.0f, 1.4f});
    ASSERT_TRUE(follower->Waypoints);
    ASSERT_EQ(follower->Waypoints->size(), 2u);
    EXPECT_TRUE(follower->IsMoving);
    EXPECT_TRUE(follower->listDots.empty());
    EXPECT_FALSE(follower->spriteFinalDot->activeSelf());
    // No route at all (the stop point): stops, draws nothing.
    follower->SetNewDestination({6.0f, 6.0f});
    follower->SetNewDestination({99999.0f, 99999.0f});
    EXPECT_FALSE(follower->Waypoints);
    EXPECT_FALSE(follower->IsMoving);
    EXPECT_TRUE(follower->listDots.empty());
    EXPECT_FALSE(follower->spriteFinalDot->activeSelf());
    follower->UpdateFrame();
}

TEST_F(PathFollower, DisablingStopsTheCharacterAndForgetsTheWaypoint) {
    Start();
    player->movementType = ks::MovementType::PathFinding;
    follower->SetNewDestination({9.5f, 9.5f});
    Run(0.2f);
    ASSERT_NE(Movement(), (ks::Vec2{}));
    follower->SetEnabled(false);
    EXPECT_EQ(Movement(), (ks::Vec2{}));
    EXPECT_EQ(follower->NextWaypointIndex, -1);
    EXPECT_FALSE(follower->IsMoving);
    Run(0.1f);  // the fixed steps of the next frame still use the velocity given before
    const ks::Vec2 at = player->transform().position();
    Run(0.5f);
    EXPECT_EQ(player->transform().position(), at);
}

// A wall in cell (8, 4) with its top right corner at (9, 5), and the body of the player pressed a
// little into that corner while its route turns west past it: the spot where the soldier of the
// first level walked on the spot for minutes.
class CornerStall : public PathFollower {
protected:
    void SetUp() override {
        std::vector<std::string> rows = Field(12, 12);
        rows[12 - 1 - 4][8] = '#';
        BuildLevel(rows);
        StartLevel();
        MakePlayer({9.24f, 5.28f});
        follower = Follower();
        player->movementType = ks::MovementType::PathFinding;
        follower->OnDoneMoving = [this] { ++done; };
    }
    // The rest of the route the soldier was on, the goal in cell (6, 5).
    void PressIntoTheCorner() {
        follower->Target->transform().SetPosition({6.5f, 5.5f});
        follower->Waypoints = std::vector<Toolbox::Point3>{{8.8f, 5.48f, 0.0f}, {6.5f, 5.5f, 0.0f}};
        follower->NextWaypointIndex = 0;
        follower->IsMoving = true;
    }
    int done = 0;
};

TEST_F(CornerStall, ABodyWalkingOnTheSpotGetsAFreshRouteAndArrives) {
    PressIntoTheCorner();
    Run(4.0f);
    EXPECT_EQ(done, 1);
    EXPECT_LE(ks::Vec2::Distance(player->transform().position(), {6.5f, 5.5f}), 1.0f);
    EXPECT_FALSE(follower->IsMoving);
}

TEST_F(CornerStall, AWalkThatStillMakesNoHeadwayEndsWithoutArriving) {
    // A body that cannot move at all: the fresh route cannot free it either.
    player->FindAbility<ks::CharacterMovement>()->SetWalkSpeed(0.0f);
    PressIntoTheCorner();
    Run(0.5f * CharacterPathfinder2D::kStallSeconds);
    EXPECT_TRUE(follower->IsMoving);
    Run(2.5f * CharacterPathfinder2D::kStallSeconds);
    EXPECT_FALSE(follower->IsMoving);
    EXPECT_TRUE(follower->WayPointEmmty());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Movement(), (ks::Vec2{}));
    EXPECT_TRUE(follower->listDots.empty());
    // The next destination is walked again from the start.
    player->FindAbility<ks::CharacterMovement>()->SetWalkSpeed(4.0f);
    follower->SetNewDestination({9.5f, 9.5f});
    Run(3.0f);
    EXPECT_EQ(done, 1);
}

// A one-cell gap between a post below (cell (4, 3)) and a wall above (cells (4, 5) and (5, 5)), with
// a big body (radius 0.5) walking east through it: the smoothed route turns down round the post's
// corner before the body is clear of it, and the body jams between the two.
class NarrowGap : public PathFollower {
protected:
    void SetUp() override {
        std::vector<std::string> rows = Field(12, 12);
        for (const auto& [x, y] : {std::pair{4, 3}, std::pair{4, 5}, std::pair{5, 5}})
            rows[12 - 1 - y][x] = '#';
        BuildLevel(rows);
        StartLevel();
        MakePlayer({2.5f, 4.5f});
        player->gameObject().GetComponent<ks::CircleCollider2D>()->SetRadius(0.5f);
        follower = Follower();
        player->movementType = ks::MovementType::PathFinding;
        follower->OnDoneMoving = [this] { ++done; };
    }
    int done = 0;
};

TEST_F(NarrowGap, AJammedWalkEndsAndTheNextOneIsWalked) {
    follower->SetNewDestination({11.4f, 1.8f});
    ASSERT_TRUE(follower->IsMoving);
    // Stuck, planned again from the cell's middle, stuck again: the walk ends there.
    Run(4.0f);
    const ks::Vec2 at = player->transform().position();
    SCOPED_TRACE(testing::Message() << "body at " << at.x << ", " << at.y);
    EXPECT_FALSE(follower->IsMoving);
    EXPECT_TRUE(follower->WayPointEmmty());
    EXPECT_EQ(Movement(), (ks::Vec2{}));
    EXPECT_EQ(done, 0);
    // A roamer picks its next destination once a walk is over: back the way it came is open.
    follower->SetNewDestination({1.5f, 4.5f});
    Run(3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_LE(ks::Vec2::Distance(player->transform().position(), {1.5f, 4.5f}), 1.0f);
}

}  // namespace
}  // namespace maptest
