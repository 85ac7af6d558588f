/*
 * Checks when enemy and boss markers turn into characters and what those characters receive. An
 * enemy marker fires once the player is within its range and the marker lies inside the rendered
 * bounds, then removes itself; the boss marker also waits for the enemies to be dead. The tests
 * start a level, adjust the marker or move the player, step a frame and read listCurrentEnemy.
 * Others compare the new enemy's stats, facing and vision with the catalogue and the marker.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "combat/CharacterRotation2D.h"
#include "combat/CombatTemplates.h"
#include "level/CharacterSetup.h"
#include "platform/framework/ConeOfVision2D.h"

namespace level_test {
namespace {

using Spawning = LevelFixture;

TEST_F(Spawning, EnemyAppearsExactlyAtItsRangeAndNotBefore) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 10}}, std::nullopt, 5.0f));
    // The marker stands at 10 with a range of 5. From 4.99 the distance is 5.01, just too far;
    // from 5.0 it is exactly 5, which counts as in range.
    MovePlayer({0, 4.99f});
    Step();
    EXPECT_TRUE(gm->listCurrentEnemy.empty());
    EXPECT_NEAR(gm->currentLevel->listEnemyCreator[0]->counterDistance, 5.01f, 1e-4f);
    MovePlayer({0, 5.0f});
    Step();
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    EXPECT_EQ(gm->enemiesSpawned, 1);
    ks::Character* e = gm->listCurrentEnemy[0].Get();
    EXPECT_EQ(e->transform().position(), (ks::Vec2{0, 10}));
    // The creator removed itself but the list keeps its length: that is the kill target.
    EXPECT_FALSE(gm->currentLevel->listEnemyCreator[0]);
    EXPECT_EQ(gm->currentLevel->GetEnemyCreatorCount(), 1);
}

TEST_F(Spawning, CreatorOutsideTheRenderedBoundsWaitsEvenWithThePlayerOnIt) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 30}}));
    // The marker is at y = 30 and the upper bound at 29.9, so the bounds alone hold it back.
    SetBounds({-10, 0}, {10, 29.9f});
    MovePlayer({0, 30});
    Run(0.5f);
    EXPECT_TRUE(gm->listCurrentEnemy.empty());
    SetBounds({-10, 0}, {10, 30});  // on the edge counts as inside
    Step();
    EXPECT_EQ(gm->listCurrentEnemy.size(), 1u);
}

TEST_F(Spawning, EnemyGetsItsCatalogueStatsFacingAndCone) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 2}}, std::nullopt, 5.0f, 1004));
    // The marker is in range from the beginning but has not fired in the frame that StartLevel
    // runs, so its fields can still be set. The next Step reads them.
    auto& creator = *gm->currentLevel->listEnemyCreator[0];
    creator.levelEnemy = 3;
    creator.StartAngle = 90;
    creator.Vision_Angle = -40;
    creator.Vision_Radius = 7.5f;
    Step();
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    ks::Character* e = gm->listCurrentEnemy[0].Get();
    const ShopDataEnemy* data = shop->GetEnemy(1004);
    const CharacterStat* s = CharacterSetup::GetStat(*e);
    ASSERT_NE(s, nullptr);
    // The level is used directly as an index: level 3 reads entry 3 of each per-level list.
    EXPECT_EQ(s->health, data->perLevelHP[3]);
    EXPECT_EQ(e->health()->maximumHealth, data->perLevelHP[3]);
    EXPECT_EQ(s->gunDamage, data->perLevelDamage[3]);
    EXPECT_FLOAT_EQ(s->amor, static_cast<float>(data->perLevelArmor[3]));
    EXPECT_EQ(s->range, 0.0f);
    EXPECT_NEAR(e->modelObject().transform().rotation(), 0.0f, 1e-4f);  // 90 from up is along +x
    auto* cone = e->gameObject().GetComponent<ks::ConeOfVision2D>();
    // The sign of the marker's angle is dropped, so -40 gives a cone of 40 degrees.
    EXPECT_FLOAT_EQ(cone->visionAngle, 40.0f);
    EXPECT_FLOAT_EQ(cone->visionRadius, 7.5f);
}

TEST_F(Spawning, MarkerSearchValuesReachTheRotationAndBoundTheSweep) {
    // This has to come before StartLevel, so that the enemy is built with the rotation ability
    // examined below.
    CombatTemplates::Register(engine, resources);
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 2}}, std::nullopt, 5.0f, 1004));
    auto& creator = *gm->currentLevel->listEnemyCreator[0];
    creator.StartAngle = 90;
    creator.Speed_Search = 20.0f;
    creator.Search_Angle = 30;
    Step();
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    ks::Character* e = gm->listCurrentEnemy[0].Get();
    auto* rotation = e->FindAbility<CharacterRotation2D>();
    ASSERT_NE(rotation, nullptr);
    EXPECT_FLOAT_EQ(rotation->SearchAngle, 30.0f);
    EXPECT_FLOAT_EQ(rotation->SpeedSearch, 20.0f);
    EXPECT_NEAR(rotation->Start_Angle, 0.0f, 1e-4f);
    EXPECT_NEAR(rotation->_newAngle, 0.0f, 1e-4f);
    // A look-around from the spawn facing stays within the marker's 30 degrees, not the default 90.
    rotation->SetUpLimited();
    rotation->CallRotateAngle(false);
    float highest = 0.0f, lowest = 0.0f;
    // The limit of 200 steps is 10 seconds, so a sweep that does not end fails the check below and
    // does not hang the test.
    for (int i = 0; i < 200 && rotation->IsSearching(); ++i) {
        Step();
        float z = e->modelObject().transform().rotation();
        // Angles above 180 are folded to negative ones: 345 becomes -15. Unfolded, a swing to the
        // right would count as the highest angle.
        if (z > 180.0f) z -= 360.0f;
        highest = std::max(highest, z);
        lowest = std::min(lowest, z);
    }
    EXPECT_FALSE(rotation->IsSearching());
    // The search angle is the full width of the sweep, so 30 degrees reach 15 to each side of the
    // facing at 0. The tolerance allows for sampling once a frame.
    EXPECT_NEAR(highest, 15.0f, 1.5f);
    EXPECT_NEAR(lowest, -15.0f, 1.5f);
}

TEST_F(Spawning, StartAngleIsMeasuredClockwiseFromUp) {
    EnemyCreator c;
    // The expected value is 90 minus the start angle: 180 gives -90 and -90 gives 180.
    const std::pair<int, float> table[] = {{0, 90.0f}, {90, 0.0f}, {180, -90.0f}, {-90, 180.0f}};
    for (auto [start, expected] : table) {
        c.StartAngle = start;
        EXPECT_NEAR(c.Start_Angle(), expected, 1e-4f) << start;
    }
}

TEST_F(Spawning, BossComesInTheFirstFrameAfterTheLastEnemyDiedWithThePlayerInRange) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 2}}, ks::Vec2{0, 9}));
    Step();
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    // Distance is now satisfied, so the living enemy is the one thing that keeps the boss away
    // during the run.
    MovePlayer({0, 9});  // standing on the boss marker while an enemy lives
    Run(0.3f);
    EXPECT_TRUE(gm->currentLevel->IsHaveBoss());
    std::vector<GameplayEventType> seen;
    const auto id =
        engine.events().Register<GameplayEvent>([&](const GameplayEvent& e) { seen.push_back(e.EventType); });
    KillFirstEnemy();
    // The kill alone does not bring the boss; the marker acts in the next frame.
    EXPECT_TRUE(gm->currentLevel->IsHaveBoss());
    Step();
    // IsHaveBoss tells whether a boss is still to come, so it turns false when the boss appears
    // and not when it dies.
    EXPECT_FALSE(gm->currentLevel->IsHaveBoss());
    // The dead enemy has left the list, so the single entry is the boss.
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    ks::Character* boss = gm->listCurrentEnemy[0].Get();
    EXPECT_EQ(boss->health()->maximumHealth, shop->GetBoss(0)->hp);
    EXPECT_NE(std::find(seen.begin(), seen.end(), GameplayEventType::BossShowStart), seen.end());
    gm->EnableBoss();  // the render window calls it once the boss arena is in place
    EXPECT_EQ(boss->target.Get(), &Player()->gameObject());
    EXPECT_EQ(seen.back(), GameplayEventType::BossShowDone);
    engine.events().Unregister<GameplayEvent>(id);
}

TEST_F(Spawning, BossWaitsForThePlayerToComeInRange) {
    // Without enemies distance alone decides: a marker at 20 with range 5 fires from y = 15.
    StartLevel(Layout(ks::Vec2{0, 0}, {}, ks::Vec2{0, 20}));
    Run(0.3f);
    EXPECT_TRUE(gm->currentLevel->IsHaveBoss());
    MovePlayer({0, 15});
    Step();
    EXPECT_FALSE(gm->currentLevel->IsHaveBoss());
}

TEST_F(Spawning, LevelWithoutBossMarkerHasNoBossFromTheStart) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 40}}));
    EXPECT_FALSE(gm->currentLevel->IsHaveBoss());
}

TEST_F(Spawning, UnknownEnemyIdMakesNoEnemyAndDoesNotStopTheLevel) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}, std::nullopt, 5.0f, 4242));
    Run(0.5f);
    EXPECT_TRUE(gm->listCurrentEnemy.empty());
    // A marker removes itself after making an enemy. This one made none, so it is still there
    // after ten frames.
    EXPECT_TRUE(gm->currentLevel->listEnemyCreator[0]);
}

}  // namespace
}  // namespace level_test
