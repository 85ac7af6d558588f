#include "map/BounderRenTileMap.h"

#include "MapFixture.h"
#include "level/GameplayEvent.h"
#include "map/BoxWall.h"
#include "map/RenderMapManager.h"
#include "platform/framework/CameraController.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace maptest {
namespace {

struct SizeCase {
    float orthographicSize;
    float height;
};

class WindowSize : public MapFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSize, HeightIsFourHalfViewsClampedAndTheWindowIsTheCurrentBounds) {
    BuildLevel(Field(10, 100));
    StartLevel(GetParam().orthographicSize);
    const ks::Bounds2D b = window->GetWindowBounds();
    EXPECT_FLOAT_EQ(b.size().y, GetParam().height);
    EXPECT_FLOAT_EQ(b.min.x, 0.0f);
    EXPECT_FLOAT_EQ(b.max.x, 10.0f);
    EXPECT_FLOAT_EQ(b.min.y, 0.0f);
    EXPECT_EQ(map->boundMapCurrent.max.y, b.max.y);
    EXPECT_FLOAT_EQ(window->thresholdReDrawBound, GetParam().orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(CameraSizes, WindowSize,
                         ::testing::Values(SizeCase{8.0f, 35.0f}, SizeCase{10.0f, 40.0f},
                                           SizeCase{11.0f, 42.0f}));

class Window : public MapFixture {
protected:
    void MoveCamera(ks::Vec2 to) {
        camera->transform().SetPosition(to);
        engine.Step(0.02f);
    }
};

TEST_F(Window, RendersOnlyOnARiseStrictlyAboveTheThresholdAndNeverGoesDown) {
    std::vector<std::string> rows = Field(10, 100);
    rows[100 - 1 - 40][3] = 'B';
    BuildLevel(rows);
    StartLevel(8.0f, {5.0f, 8.0f});
    EXPECT_FALSE(map->dictBreakableBoxPosition.contains({3, 40}));
    MoveCamera({5.0f, 16.0f});  // the window rises by exactly the threshold
    EXPECT_FLOAT_EQ(window->transform().position().y, 8.0f);
    EXPECT_FLOAT_EQ(map->boundMapCurrent.min.y, 0.0f);
    EXPECT_FALSE(map->dictBreakableBoxPosition.contains({3, 40}));
    MoveCamera({5.0f, 16.5f});
    EXPECT_FLOAT_EQ(window->lastPosRender.y, 8.5f);
    EXPECT_FLOAT_EQ(map->boundMapCurrent.min.y, 8.5f);
    EXPECT_TRUE(map->dictBreakableBoxPosition.at({3, 40}));
    // Walking back down, or sideways, moves the window neither down nor off the map's width.
    MoveCamera({2.0f, 3.0f});
    EXPECT_EQ(window->transform().position(), (ks::Vec2{5.0f, 8.5f}));
    EXPECT_FLOAT_EQ(map->boundMapCurrent.min.x, 0.0f);
}

TEST_F(Window, WallsFrameTheWindowBlockTheirCellsAndMoveWithIt) {
    BuildLevel(Field(10, 100));
    StartLevel(8.0f);
    for (int x = 0; x < 9; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Blocked(x, -1));
        // The top row rises with the window, so it leaves no blocked cells behind.
        EXPECT_FALSE(Blocked(x, 35));
    }
    // A window 10 wide gets 9 blocks along the bottom and the top, but one a unit along its sides.
    EXPECT_FALSE(Blocked(9, -1));
    for (int y = 0; y < 35; ++y) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Blocked(-1, y));
        EXPECT_TRUE(Blocked(10, y));
    }
    ks::Transform* block = nullptr;
    for (ks::Transform* child : window->transform().children())
        if (child->gameObject().layer == ks::Layers::WallBoundSide) block = child;
    ASSERT_NE(block, nullptr);
    const ks::Vec2 before = block->position();
    MoveCamera({5.0f, 20.0f});
    EXPECT_FLOAT_EQ(block->position().y, before.y + 12.0f);
}

// True when a wall collider of the window covers the middle of cell (x, y).
bool Walled(int x, int y) {
    const ks::Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    return ks::Physics2D::OverlapPoint(middle, ks::LayerMask::FromLayer(ks::Layers::WallBoundSide)) !=
           nullptr;
}

TEST_F(Window, WallCollidersCoverExactlyTheFramedCellsAndRiseWithTheWindow) {
    BuildLevel(Field(10, 100));
    StartLevel(8.0f);
    struct Frame {
        float rise;
        int bottom, top;
    };
    // The window starts 35 high at y = 0, then the camera lifts it by 12.
    for (const Frame& f : {Frame{0.0f, 0, 35}, Frame{12.0f, 12, 47}}) {
        SCOPED_TRACE(f.rise);
        if (f.rise > 0.0f) MoveCamera({5.0f, 8.0f + f.rise});
        ASSERT_FLOAT_EQ(window->GetWindowBounds().min.y, static_cast<float>(f.bottom));
        for (int x = 0; x < 9; ++x) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(Walled(x, f.bottom - 1));
            EXPECT_TRUE(Walled(x, f.top));
            EXPECT_FALSE(Walled(x, f.bottom));
            EXPECT_FALSE(Walled(x, f.top - 1));
        }
        // The rows stop one short of the right side; the corners stay open.
        for (int y : {f.bottom - 1, f.top}) {
            EXPECT_FALSE(Walled(9, y));
            EXPECT_FALSE(Walled(-1, y));
            EXPECT_FALSE(Walled(10, y));
        }
        for (int y = f.bottom; y < f.top; ++y) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(Walled(-1, y));
            EXPECT_TRUE(Walled(10, y));
            EXPECT_FALSE(Walled(0, y));
            EXPECT_FALSE(Walled(9, y));
        }
        EXPECT_FALSE(Walled(-1, f.bottom - 2));
        EXPECT_FALSE(Walled(10, f.top + 1));
    }
}

TEST_F(Window, RoutesReachRowsTheWindowHasRisenOver) {
    BuildLevel(Field(10, 100));
    StartLevel(8.0f, {5.0f, 8.0f});
    MakePlayer({5.5f, 30.5f});
    MoveCamera({5.0f, 30.0f});
    map->UpdateNewPositionPathFinding({2.5f, 50.5f});
    ASSERT_TRUE(Follower()->IsMoving);
    EXPECT_EQ(Follower()->Waypoints->back(), (Toolbox::Point3{2.5f, 50.5f, 0.0f}));
}

TEST_F(Window, TheCameraStopsAtTheMapsTopRowAsThePlayerReachesIt) {
    BuildLevel(Field(10, 60));
    StartLevel(8.0f);
    ks::Character* player = MakePlayer({5.5f, 5.5f});
    auto* follow = camera->gameObject().AddComponent<ks::CameraController>();
    follow->followSmoothTime = 0.0f;
    follow->Init();
    follow->SetTarget(player);
    follow->StartFollowing();
    gm->cameraController = follow;
    // The player walks up to the top row, as in play; the window follows and rises past the map.
    for (float y = 5.5f; y < 59.5f; y += 0.25f) {
        player->transform().SetPosition({5.5f, y});
        engine.Step(0.02f);
    }
    Run(0.5f);
    EXPECT_GT(window->GetWindowBounds().max.y, 60.0f);
    // The view ends at the top row instead of showing the empty band above it.
    EXPECT_FLOAT_EQ(camera->transform().position().y + camera->orthographicSize, 60.0f);
}

class BossArena : public MapFixture {
protected:
    void SetUp() override {
        listener_ = engine.events().Register<GameplayEvent>([this](const GameplayEvent& e) {
            if (e.EventType == GameplayEventType::BossShowStart ||
                e.EventType == GameplayEventType::BossShowDone)
                bossEvents.push_back(e.EventType);
            if (e.EventType != GameplayEventType::BossShowDone) return;
            ++bossShowDone;
            // As the boss is enabled; later frames follow the camera again, which the test holds still.
            arenaWindow = window->GetWindowBounds();
            arenaBounds = map->boundMapCurrent;
        });
    }
    void TearDown() override { engine.events().Unregister<GameplayEvent>(listener_); }

    void ShowBoss() {
        ks::Character* boss = MakeEnemy({5.0f, 50.0f});
        gm->BossShow(boss);
    }
    void ExpectArena() {
        EXPECT_FLOAT_EQ(arenaWindow.min.y, 44.0f);
        EXPECT_FLOAT_EQ(arenaWindow.max.y, 60.0f);
        EXPECT_EQ(arenaBounds.min.y, 44.0f);
        EXPECT_FALSE(Follower()->OnDoneMoving);
    }

    int bossShowDone = 0;
    std::vector<GameplayEventType> bossEvents;
    ks::Bounds2D arenaWindow, arenaBounds;

private:
    ks::EventBus::ListenerId listener_ = 0;
};

TEST_F(BossArena, WithoutARouteTheArenaIsBuiltAtOnce) {
    std::vector<std::string> rows = Field(10, 60);
    rows[60 - 1 - 4].replace(4, 3, "###");
    rows[60 - 1 - 5].replace(4, 3, "#.#");
    rows[60 - 1 - 6].replace(4, 3, "###");
    BuildLevel(rows);
    StartLevel(8.0f);
    MakePlayer({5.5f, 5.5f});
    ShowBoss();
    EXPECT_EQ(bossShowDone, 1);
    // A HUD that closes touches on Start and opens them on Done must hear them in this order.
    EXPECT_EQ(bossEvents, (std::vector<GameplayEventType>{GameplayEventType::BossShowStart,
                                                          GameplayEventType::BossShowDone}));
    ExpectArena();
}

TEST_F(BossArena, WalkIgnoresTheTouchRulesAndTheArenaFollowsTheArrival) {
    BuildLevel(Field(10, 60));
    StartLevel(8.0f, {5.0f, 40.0f});  // near the top, where the boss marker is
    MakePlayer({5.5f, 34.5f});
    // A box as target would make the touch rules ignore the walk.
    ks::GameObject* box = engine.scene().CreateObject("Box");
    box->tag = "BoxWall";
    player->target = box;
    ShowBoss();
    EXPECT_TRUE(Follower()->IsMoving);
    EXPECT_EQ(bossShowDone, 0);
    Run(8.0f);
    EXPECT_EQ(bossShowDone, 1);
    EXPECT_EQ(bossEvents, (std::vector<GameplayEventType>{GameplayEventType::BossShowStart,
                                                          GameplayEventType::BossShowDone}));
    EXPECT_GT(player->transform().position().y, 46.0f);
    ExpectArena();
}

TEST_F(BossArena, AStoppedWalkIsSentAgain) {
    BuildLevel(Field(10, 60));
    StartLevel(8.0f, {5.0f, 40.0f});
    MakePlayer({5.5f, 34.5f});
    ShowBoss();
    // Touches wait for the arena walk, but the follower itself may end it (no route from where the
    // body stands, a body that can make no headway).
    Follower()->SetNewDestination(player->transform().position());
    EXPECT_FALSE(Follower()->IsMoving);
    Run(8.0f);
    EXPECT_EQ(bossShowDone, 1);
    EXPECT_GT(player->transform().position().y, 46.0f);
}

TEST_F(BossArena, TouchesWaitUntilThePlayerHasReachedTheArena) {
    BuildLevel(Field(10, 60));
    StartLevel(8.0f, {5.0f, 40.0f});
    MakePlayer({5.5f, 34.5f});
    ShowBoss();
    ASSERT_TRUE(window->IsWalkingToBossArena());
    const Toolbox::Point3 goal = Follower()->Waypoints->back();
    // A tap back down the map and a tap on the player's own spot (a stop), as a player would make
    // while the boss comes in: neither turns or stops the walk, so the arena is built round the player.
    map->UpdateNewPositionPathFinding({5.5f, 30.5f});
    Run(0.3f);
    map->UpdateNewPositionPathFinding(player->transform().position());
    EXPECT_TRUE(Follower()->IsMoving);
    EXPECT_EQ(Follower()->Waypoints->back(), goal);
    Run(8.0f);
    EXPECT_EQ(bossShowDone, 1);
    EXPECT_FALSE(window->IsWalkingToBossArena());
    EXPECT_GT(player->transform().position().y, 46.0f);
    ExpectArena();
    // The boss is out: touches walk the player again.
    map->UpdateNewPositionPathFinding({2.5f, 50.5f});
    EXPECT_TRUE(Follower()->IsMoving);
}

}  // namespace
}  // namespace maptest
