/*
 * Checks how the map manager fills a level around a moving window and how it turns touches into
 * walks. Each test draws a level with BuildLevel, starts it with StartLevel, then calls the render
 * or touch methods directly with hand-made windows and world points. Results are read from the
 * manager's dictionaries, the path-finding grid, the game manager's counters and the player's
 * follower. The order matters: markers and extra tiles go in between BuildLevel and StartLevel,
 * and the player is made after the start.
 */
#include "map/RenderMapManager.h"

#include <functional>

#include "MapFixture.h"
#include "level/GameplayEvent.h"
#include "level/ObjectPoolManager.h"
#include "map/BoxWall.h"
#include "map/ObstacleCollider.h"
#include "platform/framework/Health.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace maptest {
namespace {

using RenderMap = MapFixture;

// Only the y range varies between tests, since the lower edge decides what is dropped. The x range
// starts at 0 and is 6 wide by default, enough to span the narrow levels used with it.
ks::Bounds2D Window(float minY, float maxY, float width = 6.0f) {
    return {{0.0f, minY}, {width, maxY}};
}

// The box is drawn in the middle of three rows, so its cell is (2, 1) and, with cells of side 1,
// its centre is (2.5, 1.5).
TEST_F(RenderMap, BoxIsPlacedAtItsCellCentreWithItsSpriteAndBlocksItsCell) {
    BuildLevel({"......", "..B...", "......"});
    StartLevel();
    BoxWall* box = map->dictBreakableBoxPosition.at({2, 1}).Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->gameObject().activeSelf());
    EXPECT_EQ(box->transform().position(), (ks::Vec2{2.5f, 1.5f}));
    EXPECT_EQ(box->transform().localZ(), -1.0f);
    EXPECT_EQ(box->spriteRen->sprite, "box_supply");
    EXPECT_EQ(box->indexExplosion, 1);
    EXPECT_EQ(box->storePosition, (ks::Cell{2, 1}));
    EXPECT_TRUE(Blocked(2, 1));
}

// A box can leave by being destroyed or by falling behind the window, and both ways must end in
// the same state: object hidden, cell free, and nothing placed there later.
TEST_F(RenderMap, DestroyedOrDroppedBoxFreesItsCellAndIsNeverPlacedAgain) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case c : {Case{"destroyed", true}, Case{"dropped", false}}) {
        SCOPED_TRACE(c.name);
        BuildLevel({"..B...", "......"});
        StartLevel();
        BoxWall* box = map->dictBreakableBoxPosition.at({2, 1}).Get();
        ASSERT_NE(box, nullptr);
        // The window that starts at y = 3 drops the box because its centre, 1.5, is below 3 - 1 =
        // 2.
        if (c.destroy)
            box->_health->Kill();
        else
            map->RenderBoxMap(Window(3.0f, 20.0f));
        EXPECT_FALSE(box->gameObject().activeSelf());
        // The key stays in the dictionary with an empty reference. at() would throw if the entry
        // had been erased.
        EXPECT_FALSE(map->dictBreakableBoxPosition.at({2, 1}));
        EXPECT_FALSE(Blocked(2, 1));
        EXPECT_EQ(gm->objectPoolManager->boxWallPool.Count(), 1);
        // Rendering the cell again neither brings the box back nor blocks its cell.
        map->RenderTileMapPathFinding(Window(0.0f, 20.0f));
        map->RenderBoxMap(Window(0.0f, 20.0f));
        EXPECT_FALSE(map->dictBreakableBoxPosition.at({2, 1}));
        EXPECT_FALSE(box->gameObject().activeSelf());
        EXPECT_FALSE(Blocked(2, 1));
        // The next case builds a second level in the same engine, so the objects of this one and
        // the game manager's static state have to go first.
        engine.scene().DestroyNonPersistent();
        GameManager::ResetStatics();
    }
}

TEST_F(RenderMap, DropThresholdsBelowTheWindow) {
    // A box drops once its centre is more than 1 below the window; a collider once its cell's y is.
    BuildLevel({"......", "B#....", "......"});
    StartLevel();
    // The two dictionaries record a drop differently: a box keeps its key and loses its reference,
    // while a collider's key is removed. Hence a bool test here and contains() below.
    auto boxAlive = [&] { return static_cast<bool>(map->dictBreakableBoxPosition.at({0, 1})); };
    auto colliderAlive = [&] { return map->dictObstacleCollision.contains({1, 1}); };
    // The windows only rise from step to step, because a dropped box never returns. The limit is
    // windowMinY - 1: at 2.01 it is 1.01, which passes the collider's 1 but not the box's 1.5, and
    // at 2.5 it equals 1.5, which still keeps the box.
    struct Step {
        float windowMinY;
        bool box;
        bool collider;
    };
    // Box centre y = 1.5, collider cell y = 1: the collider goes first.
    for (const Step s : {Step{2.0f, true, true}, Step{2.01f, true, false}, Step{2.5f, true, false},
                         Step{2.51f, false, false}}) {
        SCOPED_TRACE(s.windowMinY);
        map->RenderBoxMap(Window(s.windowMinY, 40.0f));
        map->RenderObstacleMap(Window(s.windowMinY, 40.0f));
        EXPECT_EQ(boxAlive(), s.box);
        EXPECT_EQ(colliderAlive(), s.collider);
    }
    // A dropped collider's cell is placed again when the window covers it.
    map->RenderObstacleMap(Window(0.0f, 40.0f));
    EXPECT_TRUE(colliderAlive());
}

// Cell (0, 1) has both a ground and an obstacle tile, yet the dictionary holds one collider for
// it, and the obstacle decides its kind. Cell (1, 1) has ground alone, so its collider is a
// trigger and leaves the grid open.
TEST_F(RenderMap, ObstacleOverGroundGetsOneSolidColliderAndGroundGetsTriggers) {
    BuildLevel({"#.", ".."});
    StartLevel();
    ObstacleCollider* wall = map->dictObstacleCollision.at({0, 1}).Get();
    ObstacleCollider* floor = map->dictObstacleCollision.at({1, 1}).Get();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(wall->coll->isTrigger());
    EXPECT_EQ(wall->gameObject().layer, ks::Layers::Obstacle);
    EXPECT_EQ(wall->transform().position(), (ks::Vec2{0.5f, 1.5f}));
    EXPECT_TRUE(floor->coll->isTrigger());
    EXPECT_EQ(floor->gameObject().layer, ks::Layers::Ground);
    EXPECT_EQ(floor->gameObject().name, "Ground");
    EXPECT_TRUE(Blocked(0, 1));
    EXPECT_FALSE(Blocked(1, 1));
}

// A cell that once held a box stays open after the box is gone, even with an obstacle tile in the
// same place.
TEST_F(RenderMap, ObstacleInACellThatHeldABoxIsNotBlocked) {
    BuildLevel({"B.", ".."});
    // One character of the drawing cannot stand for a box and an obstacle together, so the
    // obstacle is added by hand, before StartLevel renders the level.
    obstacles->SetTile({0, 1}, std::make_shared<const ks::Tile>("wall"));
    StartLevel();
    map->dictBreakableBoxPosition.at({0, 1})->_health->Kill();
    map->RenderTileMapPathFinding(Window(0.0f, 20.0f));
    EXPECT_FALSE(Blocked(0, 1));
}

// The window covers y from 10 to 30, so the enemies at 2, 3 and 39 die and the one at 20 lives.
// Two of the dying are made one after the other: a walk over listCurrentEnemy that skipped an
// entry when a death shortened the list would leave one alive.
TEST_F(RenderMap, CacheBoundKillsEveryLivingEnemyOutsideThroughTheDeathChain) {
    BuildLevel(Field(6, 40));
    StartLevel();
    ks::Character* inside = MakeEnemy({3.0f, 20.0f});
    ks::Character* below1 = MakeEnemy({3.0f, 2.0f});
    ks::Character* below2 = MakeEnemy({3.0f, 3.0f});
    ks::Character* above = MakeEnemy({3.0f, 39.0f});
    int enemyDie = 0;
    // The comparison adds 1 for an EnemyDie event and 0 for the rest. The handler refers to a
    // local counter, so it is unregistered before the test ends.
    const auto listener = engine.events().Register<GameplayEvent>(
        [&](const GameplayEvent& e) { enemyDie += e.EventType == GameplayEventType::EnemyDie; });
    map->CacheBound(Window(10.0f, 30.0f));
    engine.events().Unregister<GameplayEvent>(listener);
    EXPECT_FALSE(inside->health()->IsDead());
    for (ks::Character* c : {below1, below2, above}) EXPECT_TRUE(c->health()->IsDead());
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    EXPECT_EQ(gm->listCurrentEnemy[0].Get(), inside);
    EXPECT_EQ(gm->totalTroopKill, 3);
    EXPECT_EQ(enemyDie, 3);
    EXPECT_EQ(map->boundMapCurrent.min.y, 10.0f);
    // The dead are hidden after the short delay of a self-destruction.
    Run(0.2f);
    EXPECT_FALSE(below1->gameObject().activeSelf());
}

// Only markers below the window count. With the lower edge at 30 the marker at y = 2 is passed
// while the one at 70 is still ahead; at 75 the second is passed too, and with both accounted for
// the level is won.
TEST_F(RenderMap, MarkerLeftBelowTheWindowCountsAsKilled) {
    BuildLevel(Field(6, 80));
    AddMarker({3.0f, 2.0f});
    AddMarker({3.0f, 70.0f});
    StartLevel();
    map->CacheBound(Window(30.0f, 65.0f));
    EXPECT_EQ(gm->totalTroopKill, 1);
    EXPECT_FALSE(gm->IsWinDeclared());
    map->CacheBound(Window(75.0f, 80.0f));
    EXPECT_EQ(gm->totalTroopKill, 2);
    EXPECT_TRUE(gm->IsWinDeclared());
}

// The field is open ground without walls or boxes, so a touch that starts no walk was turned down
// by the touch rules and not by a missing route.
class RenderMapTouch : public MapFixture {
protected:
    void SetUp() override {
        BuildLevel(Field(12, 20));
        StartLevel();
        MakePlayer({2.5f, 2.5f});
    }
};

// Points (8.2, 9.7) and (8.9, 9.1) both fall in cell (8, 9), which cachedVector remembers from the
// first touch.
TEST_F(RenderMapTouch, TouchWalksThePlayerAndTheSameCellTwiceDoesNothing) {
    map->UpdateNewPositionPathFinding({8.2f, 9.7f});
    EXPECT_EQ(player->movementType, ks::MovementType::PathFinding);
    EXPECT_TRUE(Follower()->IsMoving);
    EXPECT_EQ(map->cachedVector, (ks::Cell{8, 9}));
    Run(0.5f);
    // The route is copied, not referenced, so a replacement made by the second touch would show up
    // in the comparison.
    const std::vector<Toolbox::Point3> route = *Follower()->Waypoints;
    const int index = Follower()->NextWaypointIndex;
    // Same cell, even though the player has moved since: no new route from where it stands now.
    map->UpdateNewPositionPathFinding({8.9f, 9.1f});
    EXPECT_EQ(*Follower()->Waypoints, route);
    EXPECT_EQ(Follower()->NextWaypointIndex, index);
}

TEST_F(RenderMapTouch, TheSameCellCountsAgainOnceTheWalkThereIsOver) {
    struct Case {
        const char* what;
        std::function<void()> endWalk;
    };
    // The touch lies about 1.58 from the enemy at (8, 8), close enough to be refused while that
    // enemy is the player's target.
    const ks::Vec2 touch{8.5f, 9.5f};
    ks::Character* enemy = MakeEnemy({8.0f, 8.0f});
    // An ASSERT inside one of these lambdas leaves only the lambda, so the loop below still runs
    // its own checks after a failure.
    const Case cases[] = {
        // Refused: the touch was beside the enemy being shot; the enemy has gone since.
        {"refused beside the target",
         [&] {
             player->target = &enemy->gameObject();
             map->UpdateNewPositionPathFinding(touch);
             ASSERT_FALSE(Follower()->IsMoving);
             player->target = nullptr;
         }},
        // Ended: the follower gave the walk up (no headway) before the player got there.
        {"given up on the way",
         [&] {
             map->UpdateNewPositionPathFinding(touch);
             ASSERT_TRUE(Follower()->IsMoving);
             // Sending the follower to where the player already stands ends the walk short of the
             // touch, without a call to the map manager.
             Follower()->SetNewDestination(player->transform().position());
             ASSERT_FALSE(Follower()->IsMoving);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stops the walk left by the previous case, so that each case begins with a standing
        // player.
        map->DisablePathFinding();
        c.endWalk();
        map->UpdateNewPositionPathFinding(touch);
        EXPECT_TRUE(Follower()->IsMoving);
        ASSERT_TRUE(Follower()->Waypoints);
        EXPECT_EQ(Follower()->Waypoints->back(), (Toolbox::Point3{8.5f, 9.5f, 0.0f}));
    }
}

// The touch is about 1.58 from the near enemy and 2.12 from the far one. The far enemy is made
// first, so taking simply the first in the list would fail here.
TEST_F(RenderMapTouch, TouchNearAnEnemyMakesItThePendingTargetAndStillWalks) {
    ks::Character* far = MakeEnemy({9.0f, 9.0f});
    ks::Character* near = MakeEnemy({7.0f, 9.0f});
    map->UpdateNewPositionPathFinding({7.5f, 10.5f});
    EXPECT_EQ(gm->tempTarget.Get(), &near->gameObject());
    EXPECT_NE(gm->tempTarget.Get(), &far->gameObject());
    EXPECT_TRUE(Follower()->IsMoving);
}

// The first touch is about 1.58 from the target and the second about 4.74, on either side of the 2
// unit limit.
TEST_F(RenderMapTouch, TouchBesideTheCurrentTargetWithAFreeLineKeepsThePlayerShooting) {
    ks::Character* enemy = MakeEnemy({8.0f, 8.0f});
    player->target = &enemy->gameObject();
    map->UpdateNewPositionPathFinding({8.5f, 9.5f});
    EXPECT_FALSE(Follower()->IsMoving);
    // Farther than 2 units: the player walks.
    map->UpdateNewPositionPathFinding({3.5f, 9.5f});
    EXPECT_TRUE(Follower()->IsMoving);
}

// Each touch falls in a different cell and each condition is undone before the next, so every
// refusal comes from the one condition under test and not from a repeated cell.
TEST_F(RenderMapTouch, BoxTargetPauseAndWinIgnoreTouches) {
    ks::GameObject* box = engine.scene().CreateObject("Box");
    box->tag = "BoxWall";
    player->target = box;
    map->UpdateNewPositionPathFinding({8.5f, 9.5f});
    EXPECT_FALSE(Follower()->IsMoving);
    player->target = nullptr;
    gm->Paused = true;
    map->UpdateNewPositionPathFinding({4.5f, 9.5f});
    EXPECT_FALSE(Follower()->IsMoving);
    gm->Paused = false;
    gm->isGameOver = true;
    map->UpdateNewPositionPathFinding({5.5f, 9.5f});
    EXPECT_FALSE(Follower()->IsMoving);
}

// A box the player has taken as its target, in cell (2, 10) of a 12 x 20 field.
class BoxTargetTouch : public MapFixture {
protected:
    void SetUp() override {
        std::vector<std::string> rows = Field(12, 20);
        // Rows run from the top, so y = 10 in a field 20 high is row 20 - 1 - 10 = 9.
        rows[20 - 1 - 10][2] = 'B';
        BuildLevel(rows);
        StartLevel();
        MakePlayer({2.5f, 7.5f});
        box = map->dictBreakableBoxPosition.at({2, 10}).Get();
    }
    BoxWall* box = nullptr;
};

// The wait runs from the moment of targeting or from the last hit, whichever is later. In the
// second case 4 seconds have passed since targeting but only 2 since the hit, so the touch is
// still ignored; 3.5 quiet seconds are enough to let go.
TEST_F(BoxTargetTouch, ABoxTargetLeftUnhitForAWhileGivesWayToATouch) {
    struct Case {
        const char* what;
        float secondsBeforeHit;  // negative: no hit
        float secondsAfter;
        bool walks;
    };
    const Case cases[] = {
        {"just targeted", -1.0f, 1.0f, false},
        {"hit a moment ago", 2.0f, 2.0f, false},
        {"never hit for a while", -1.0f, 3.5f, true},
        {"last hit long ago", 0.5f, 3.5f, true},
    };
    const ks::Vec2 taps[] = {{8.5f, 4.5f}, {9.5f, 4.5f}};
    int tap = 0;
    for (const Case& c : cases) {
        player->target = &box->gameObject();
        // Starts the wait afresh, because all cases share one box and time runs on between them.
        box->MarkTargeted();
        if (c.secondsBeforeHit >= 0.0f) {
            Run(c.secondsBeforeHit);
            box->_health->Damage(1, nullptr);
        }
        Run(c.secondsAfter);
        // A new cell each time, so that the touch is not taken for the last one again.
        map->UpdateNewPositionPathFinding(taps[tap++ % 2]);
        EXPECT_EQ(Follower()->IsMoving, c.walks) << c.what;
        // Giving way also clears the target; a refused touch leaves it in place.
        EXPECT_EQ(player->target.Get() == nullptr, c.walks) << c.what;
        map->DisablePathFinding();
    }
}

// The dots along the way leave their list, while the final dot is kept as an object and only
// switched off.
TEST_F(RenderMapTouch, DisablePathFindingStopsTheWalkAndHidesTheRoute) {
    map->UpdateNewPositionPathFinding({8.5f, 15.5f});
    ASSERT_TRUE(Follower()->IsMoving);
    map->DisablePathFinding();
    EXPECT_FALSE(Follower()->IsMoving);
    EXPECT_TRUE(Follower()->WayPointEmmty());
    EXPECT_TRUE(Follower()->listDots.empty());
    EXPECT_FALSE(Follower()->spriteFinalDot->activeSelf());
}

}  // namespace
}  // namespace maptest
