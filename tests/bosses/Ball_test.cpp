#include "bosses/Ball.h"

#include <gtest/gtest.h>

#include "map/MapFixture.h"
#include "map/ObstacleCollider.h"
#include "map/RenderMapManager.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/TileMap.h"

// The map tests' fixture is one source file; this program builds it too rather than copying it.
#include "map/MapFixture.cpp"  // NOLINT(bugprone-suspicious-include)

namespace {

using maptest::MapFixture;

// A tile the ball strikes goes for good: from the obstacle layer, with its collider and its blocked
// cell, and a later render of the window brings none of them back.
TEST_F(MapFixture, ABallRemovesTheTileItStrikesWithItsColliderAndCell) {
    BuildLevel({"......", "..#...", "......"});
    StartLevel();
    const ks::Cell wall{2, 1};
    ASSERT_TRUE(Blocked(2, 1));
    ObstacleCollider* collider = map->dictObstacleCollision.at(wall).Get();
    ASSERT_NE(collider, nullptr);
    ASSERT_TRUE(collider->gameObject().activeSelf());
    // A point just inside the wall's cell, as a contact less a hundredth of its normal lands.
    EXPECT_TRUE(Ball::RemoveTile(*map, {2.5f, 1.99f}));
    EXPECT_FALSE(obstacles->HasTile(wall));
    EXPECT_FALSE(Blocked(2, 1));
    EXPECT_FALSE(collider->gameObject().activeSelf());
    EXPECT_EQ(map->dictObstacleCollision.count(wall), 0u);
    Run(0.5f);
    EXPECT_FALSE(Blocked(2, 1));
    EXPECT_EQ(map->dictObstacleCollision.count(wall), 0u);
    // Open ground has nothing to break.
    EXPECT_FALSE(Ball::RemoveTile(*map, {4.5f, 1.5f}));
}

}  // namespace
