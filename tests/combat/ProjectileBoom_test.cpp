/*
 * Throws pooled bombs at a target and checks the flight, the landing, the damage of the blast and
 * the return to the pool. Throw takes a bomb from the pool, fills it in while it is inactive and
 * then activates it; stepping frames does the rest. At the default speed of 20 a bomb covers 2
 * units a second, so a throw over 4 units takes 2 seconds, and the run times in the tests follow
 * from that.
 */
#include "combat/ProjectileBoom.h"

#include "CombatFixture.h"
#include "combat/ProjectileDamageOnTouch.h"

namespace combat_test {
namespace {

class ProjectileBoomTest : public CombatFixture {
protected:
    static constexpr int kBombKind = 4;
    // A bomb from the pool at `from`, flying along +x at `speed`, aimed at `to`, then activated.
    ProjectileBoom* Throw(ks::Vec2 from, ks::Vec2 to, float speed = 20.0f) {
        ks::GameObject* o = pools->GetPoolBullet(kBombKind);
        auto* bomb = o ? o->GetComponent<ProjectileBoom>() : nullptr;
        if (!bomb) return nullptr;
        bomb->pool = pools;
        bomb->indexBullet = kBombKind;
        bomb->MinScale = 1.0f;
        bomb->MaxScale = 2.0f;
        o->transform().SetPosition(from);
        bomb->SetSpeed(speed);
        bomb->SetDirection({1, 0}, 0.0f);
        bomb->SetTarget(to.x, to.y);
        bomb->Callback = [this] { ++landings; };
        o->SetActive(true);
        return bomb;
    }
    int landings = 0;
};

TEST_F(ProjectileBoomTest, GrowsToTheMidpointAndLandsAtTheTarget) {
    ProjectileBoom* bomb = Throw({0, 0}, {4, 0});
    ASSERT_NE(bomb, nullptr);
    EXPECT_FLOAT_EQ(bomb->transform().localScale().x, 1.0f);
    // The middle of the 2 second flight comes at about 1 second, where the scale peaks at
    // MaxScale. At 1.94 seconds the bomb still flies, and at 2.04 it has landed.
    Run(1.04f);
    EXPECT_NEAR(bomb->transform().localScale().x, 2.0f, 0.03f);
    EXPECT_NEAR(bomb->transform().position().x, 2.0f, 0.1f);
    Run(0.9f);
    EXPECT_FALSE(bomb->hasLanded());
    Run(0.1f);
    EXPECT_TRUE(bomb->hasLanded());
    EXPECT_NEAR(bomb->transform().position().x, 4.0f, 0.05f);
    EXPECT_NEAR(bomb->transform().localScale().x, 1.0f, 0.05f);
    EXPECT_TRUE(bomb->ActiveArea->activeSelf());
}

TEST_F(ProjectileBoomTest, BombThrownAtItsOwnPositionLandsAtOnce) {
    ProjectileBoom* bomb = Throw({1, 1}, {1, 1});
    ASSERT_NE(bomb, nullptr);
    Frames(1);
    EXPECT_TRUE(bomb->hasLanded());
    // No distance means no flight time, and a growth rate divided by that would be infinite or
    // NaN.
    EXPECT_TRUE(std::isfinite(bomb->transform().localScale().x));
    EXPECT_TRUE(std::isfinite(bomb->Speed_scale));
}

TEST_F(ProjectileBoomTest, BlastHappensOnceThenTheBombGoesBackDisarmed) {
    ProjectileBoom* bomb = Throw({0, 0}, {1, 0});
    ASSERT_NE(bomb, nullptr);
    Run(0.6f);
    ASSERT_TRUE(bomb->hasLanded());
    Run(bomb->LifeTime_smoke + 0.1f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(pools->dicPoolBullet[kBombKind].Count(), 1);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    EXPECT_FALSE(bomb->ActiveArea->activeSelf());
    // The checks on this second throw come before any frame has run, so no trace of the last
    // landing may be left once the bomb is active again.
    ProjectileBoom* again = Throw({0, 5}, {3, 5});
    EXPECT_EQ(again, bomb) << "the landed bomb is back in its pool";
    EXPECT_FALSE(again->ActiveArea->activeSelf());
    EXPECT_FALSE(again->hasLanded());
}

TEST_F(ProjectileBoomTest, BlastHurtsWhoStandsWhereItLands) {
    ks::Character* player = MakeCharacter("Player", {4, 0}, ks::CharacterType::Player);
    ks::Character* thrower = MakeCharacter("Thrower", {-3, 0}, ks::CharacterType::AI);
    ProjectileBoom* bomb = Throw({0, 0}, {4, 0});
    ASSERT_NE(bomb, nullptr);
    bomb->SetOwner(&thrower->gameObject());
    bomb->damageOnTouch()->damageCaused = 25;
    Run(1.9f);
    EXPECT_EQ(player->health()->currentHealth, 100) << "no harm in flight";
    Run(1.0f);
    EXPECT_EQ(player->health()->currentHealth, 75);
}

TEST_F(ProjectileBoomTest, BlastHurtsOnceAndLeavesItsTargetOpenToTheNextShot) {
    ks::Character* player = MakeCharacter("Player", {4, 0}, ks::CharacterType::Player);
    ks::Character* thrower = MakeCharacter("Thrower", {-3, 0}, ks::CharacterType::AI);
    ks::Health* health = player->health();
    const auto throwAt = [&] {
        ProjectileBoom* bomb = Throw({0, 0}, {4, 0});
        if (!bomb) return false;
        bomb->SetOwner(&thrower->gameObject());
        bomb->damageOnTouch()->damageCaused = 25;
        return true;
    };
    const auto runUntilHurt = [&](int below) {
        // Stops at the first frame with health under the given value. The limit of 200 frames ends
        // the loop when no hit comes, and it has to outlast the 2 second flight.
        for (int i = 0; i < 200 && health->currentHealth >= below; ++i) Frames(1);
    };
    ASSERT_TRUE(throwAt());
    runUntilHurt(100);
    ASSERT_EQ(health->currentHealth, 75);

    Run(0.6f);
    ks::GameObject* shot = pools->GetPoolBullet(0);
    ASSERT_NE(shot, nullptr);
    auto* bullet = shot->GetComponent<Projectile>();
    bullet->SetOwner(&thrower->gameObject());
    bullet->damageOnTouch()->damageCaused = 10;
    // The bullet starts 2 units from the player and flies 10 units a second, so it arrives within
    // about 0.2 seconds. It would take nothing if the blast still shielded the player from harm.
    shot->transform().SetPosition({2, 0});
    bullet->SetSpeed(100.0f);
    bullet->SetDirection({1, 0}, 0.0f);
    shot->SetActive(true);
    Run(0.4f);
    EXPECT_EQ(health->currentHealth, 65) << "the shot after the blast hurts";

    // Standing in the smoke for the rest of the blast hurts no more; a new blast hurts again.
    Run(3.0f);
    EXPECT_EQ(health->currentHealth, 65);
    ASSERT_TRUE(throwAt());
    runUntilHurt(65);
    // The second blast takes its full damage again: 65 - 25 = 40.
    EXPECT_EQ(health->currentHealth, 40);
}

}  // namespace
}  // namespace combat_test
