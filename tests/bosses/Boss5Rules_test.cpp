/*
 * Checks boss 5's pure rules with plain numbers and no engine: dash direction and distance, shard
 * flight time, ice placement, turn progress and walk input. Each test pairs ordinary values with
 * the edge that could break the arithmetic, such as a zero offset, a zero speed or a zero turn
 * time.
 */
#include "bosses/boss5/Boss5Rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Boss5Dash, DashesAtLeastFiveUnitsTowardThePlayer) {
    struct Case {
        ks::Vec2 target;
        float distance;
    };
    // The last case is a 6-8-10 triangle: beyond the minimum, the distance is the true length and
    // not a sum of the axes.
    for (const Case& c : {Case{{3, 0}, 5.0f}, Case{{0, -8}, 8.0f}, Case{{6, 8}, 10.0f}}) {
        const Boss5Rules::Dash d = Boss5Rules::DashToward({0, 0}, c.target, 0.0f);
        EXPECT_FLOAT_EQ(d.distance, c.distance) << c.target.x << "," << c.target.y;
        // Dividing by the length works because no case puts the target at the origin.
        const ks::Vec2 unit = c.target * (1.0f / c.target.Length());
        EXPECT_NEAR(d.direction.x, unit.x, 1e-5f);
        EXPECT_NEAR(d.direction.y, unit.y, 1e-5f);
    }
}

TEST(Boss5Dash, APlayerOnTheBossIsDashedAtAlongTheFacing) {
    // Facing straight down is rotation 0; facing right is rotation 90.
    struct Case {
        float rotation;
        ks::Vec2 facing;
    };
    for (const Case& c : {Case{0.0f, {0, -1}}, Case{90.0f, {1, 0}}, Case{-90.0f, {-1, 0}}}) {
        // Boss and target share a point, so the offset is exactly zero and only the rotation can
        // supply a direction.
        const Boss5Rules::Dash d = Boss5Rules::DashToward({2, 3}, {2, 3}, c.rotation);
        ASSERT_FALSE(std::isnan(d.direction.x) || std::isnan(d.direction.y));
        EXPECT_NEAR(d.direction.x, c.facing.x, 1e-5f) << c.rotation;
        EXPECT_NEAR(d.direction.y, c.facing.y, 1e-5f) << c.rotation;
        EXPECT_FLOAT_EQ(d.distance, 5.0f);
    }
}

TEST(Boss5Ice, AShardFliesUntilItReachesTheTarget) {
    // A speed of 30 covers 3 units a second, so 6 units take 2 s; a speed of 10 covers 1, so 3
    // units take 3 s.
    EXPECT_FLOAT_EQ(Boss5Rules::ShardLifetime(6.0f, 30.0f), 2.0f);
    EXPECT_FLOAT_EQ(Boss5Rules::ShardLifetime(3.0f, 10.0f), 3.0f);
    // A speed of 0 must not give an infinite flight.
    EXPECT_FLOAT_EQ(Boss5Rules::ShardLifetime(6.0f, 0.0f), 0.0f);
}

TEST(Boss5Ice, TheSpotLandsOnTheCentreOfTheTileAhead) {
    struct Case {
        ks::Vec2 at, movement, spot;
    };
    // The expected spots all follow from dropping the fraction toward zero and then moving half a
    // unit along the movement's sign. Moving left from 2.7 gives 2 - 0.5 = 1.5, and moving up from
    // -1.2 gives -1 + 0.5 = -0.5.
    for (const Case& c :
         {Case{{2.7f, -1.2f}, {-1, -1}, {1.5f, -1.5f}}, Case{{2.7f, -1.2f}, {1, 1}, {2.5f, -0.5f}},
          Case{{-0.3f, 4.9f}, {1, -1}, {0.5f, 3.5f}}, Case{{-3.6f, 0.2f}, {-1, 1}, {-3.5f, 0.5f}}}) {
        const ks::Vec2 s = Boss5Rules::IceSpotAt(c.at, c.movement);
        EXPECT_FLOAT_EQ(s.x, c.spot.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(s.y, c.spot.y) << c.at.x << "," << c.at.y;
    }
}

TEST(Boss5Turn, ATurnAdvancesByElapsedTimeNotByTheEntryFrame) {
    // Entered on a paused frame (0 s) the turn still finishes after its time.
    float share = 0.0f;
    share = Boss5Rules::AdvanceTurn(share, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(share, 0.0f);
    for (int i = 0; i < 60; ++i) share = Boss5Rules::AdvanceTurn(share, 1.0f / 60.0f, 1.0f);
    EXPECT_NEAR(share, 1.0f, 1e-4f);
    // One hitch of 0.1 s moves a 1-s turn by a tenth, not to its end.
    EXPECT_NEAR(Boss5Rules::AdvanceTurn(0.0f, 0.1f, 1.0f), 0.1f, 1e-6f);
    // A turn that takes no time is complete at once, whatever its share was, where dividing by the
    // duration would fail.
    EXPECT_FLOAT_EQ(Boss5Rules::AdvanceTurn(0.2f, 0.016f, 0.0f), 1.0f);
}

TEST(Boss5Walk, TheWalkInputNeverExceedsFullSpeed) {
    for (float dx : {8.0f, -8.0f, 0.5f, -0.25f, 0.0f}) {
        const float in = Boss5Rules::WalkInput(dx);
        EXPECT_LE(std::abs(in), 1.0f) << dx;
        EXPECT_EQ(in > 0.0f, dx > 0.0f) << dx;
    }
    // Less than one unit away the distance passes through unchanged, so the input shrinks as the
    // boss closes in.
    EXPECT_FLOAT_EQ(Boss5Rules::WalkInput(0.5f), 0.5f);
}

}  // namespace
