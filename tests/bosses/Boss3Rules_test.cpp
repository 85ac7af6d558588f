#include "bosses/boss3/Boss3Rules.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace {

TEST(Boss3Launcher, AFixedFanSpreadsEvenlyAcrossTheSpread) {
    ks::Random random(1);
    EXPECT_FLOAT_EQ(Boss3Rules::SpreadOf(0, 1, 10.0f, false, random), 0.0f);
    const float three[] = {-10.0f, 0.0f, 10.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Boss3Rules::SpreadOf(i, 3, 10.0f, false, random), three[i]);
}

TEST(Boss3Launcher, ARandomSpreadStaysWithinTheSpreadEitherSide) {
    ks::Random random(7);
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        const float s = Boss3Rules::SpreadOf(0, 3, 10.0f, true, random);
        ASSERT_GE(s, -10.0f);
        ASSERT_LE(s, 10.0f);
        low = std::min(low, s);
        high = std::max(high, s);
    }
    // Both sides are used, so the draw is not stuck at one end.
    EXPECT_LT(low, -5.0f);
    EXPECT_GT(high, 5.0f);
}

TEST(Boss3Launcher, ALauncherAtRestFiresDownward) {
    const Boss3Rules::Shot s = Boss3Rules::ShotOf(0.0f, 0.0f);
    EXPECT_NEAR(s.direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(s.direction.y, -1.0f, 1e-5f);
    const Boss3Rules::Shot turned = Boss3Rules::ShotOf(90.0f, 10.0f);
    EXPECT_FLOAT_EQ(turned.rotation, 10.0f);
}

TEST(BossAim, TheAimAngleTurnsTheDownwardArtToThePoint) {
    struct Case {
        ks::Vec2 target;
        float angle;
    };
    for (const Case& c :
         {Case{{0, -5}, 0.0f}, Case{{5, 0}, -270.0f}, Case{{-5, 0}, -90.0f}, Case{{0, 5}, -180.0f}})
        EXPECT_NEAR(Boss3Rules::AimAngle({0, 0}, c.target), c.angle, 1e-3f)
            << c.target.x << "," << c.target.y;
}

// One boss's choice rule and the attacks it may pick, normal and crazy.
struct DrawCase {
    const char* name;
    int (*choose)(ks::Random&, bool, int);
    std::set<int> normal, crazy;
};

TEST(BossChoice, BossesThreeAndFiveNeverRepeatAndKeepToTheirCrazyPair) {
    const DrawCase cases[] = {{"boss 3", &Boss3Rules::ChooseBoss3Attack, {0, 1, 2}, {0, 1}},
                              {"boss 5", &Boss3Rules::ChooseBoss5Attack, {0, 1, 2, 3}, {2, 3}}};
    // 1,000 thinking rounds per seed; the boss turns crazy halfway.
    for (const DrawCase& c : cases) {
        for (uint64_t seed : {1u, 2u, 99u}) {
            ks::Random random(seed);
            int index = 0;  // the controller starts at 0, so the first choice is never 0
            std::set<int> seenNormal;
            for (int round = 0; round < 1000; ++round) {
                const bool crazy = round >= 500;
                const int next = c.choose(random, crazy, index);
                if (round == 0) {
                    EXPECT_NE(next, 0) << c.name;
                }
                EXPECT_NE(next, index) << c.name << " round " << round;
                if (crazy) {
                    EXPECT_TRUE(c.crazy.count(next)) << c.name << " round " << round << " drew " << next;
                    // Two choices and no repeats: after the first crazy pick they alternate.
                    if (round > 500) {
                        EXPECT_EQ(c.crazy.count(index), 1u) << c.name;
                    }
                } else {
                    EXPECT_TRUE(c.normal.count(next)) << c.name;
                    seenNormal.insert(next);
                }
                index = next;
            }
            // Every normal attack shows up in 500 rounds (none is unreachable).
            EXPECT_EQ(seenNormal, c.normal) << c.name;
        }
    }
}

}  // namespace
