/*
 * Tests the damage formula twice: as a plain function over a table of inputs, and installed on a
 * Health component, where the inputs come from the target's stats and from the object passed to
 * Damage. The fixture's stats and shot repeat the numbers of the first two table rows, so both
 * routes must give 5 and 15.
 */
#include "combat/CharacterDamageRule.h"

#include "CombatFixture.h"
#include "combat/ProjectileDamageOnTouch.h"

namespace combat_test {
namespace {

struct RuleCase {
    const char* name;
    CharacterDamageRule::Inputs in;
    int expected;
};

class DamageRuleTable : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DamageRuleTable, GivesTheDamageOfTheRule) {
    EXPECT_EQ(CharacterDamageRule::Compute(GetParam().in), GetParam().expected);
}

// First row: 10 less 20 percent is 8, armour 5 with 40 percent penetrated is 3, and 8 - 3 = 5; a
// head shot triples that to 15. The minimum of 1 applies before the tripling, so 3 damage against
// armour 10 gives 1, or 3 as a head shot. Half of 9 is cut from 4.5 to 4. The last argument turns
// the row names into test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageRuleTable,
    ::testing::Values(RuleCase{"ReductionArmourPenetration", {10, 20, 5.0f, 40.0f, false}, 5},
                      RuleCase{"SameAsHeadShot", {10, 20, 5.0f, 40.0f, true}, 15},
                      RuleCase{"ArmourAboveDamageLeavesOne", {3, 0, 10.0f, 0.0f, false}, 1},
                      RuleCase{"HeadShotOfTheMinimum", {3, 0, 10.0f, 0.0f, true}, 3},
                      RuleCase{"Unprotected", {7, 0, 0.0f, 0.0f, false}, 7},
                      RuleCase{"FullPenetrationIgnoresArmour", {10, 0, 5.0f, 100.0f, false}, 10},
                      RuleCase{"ReductionTruncates", {9, 50, 0.0f, 0.0f, false}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A character with the rule installed, and a shot object that carries a head shot and penetration.
class DamageRuleOnHealth : public CombatFixture {
protected:
    void SetUp() override {
        CharacterStat s = GunStat();
        s.health = 40;
        s.percentDamageReduce = 20;
        s.amor = 5.0f;
        target = MakeCharacter("Target", {0, 0}, ks::CharacterType::AI, s);
        health = target->health();
        CharacterDamageRule::Install(*health);
        shot = engine.scene().CreateObject("Shot");
        damage = shot->AddComponent<ProjectileDamageOnTouch>();
        damage->percentAmorPenetration = 40.0f;
        Frames(1);
    }
    ks::Character* target = nullptr;
    ks::Health* health = nullptr;
    ks::GameObject* shot = nullptr;
    ProjectileDamageOnTouch* damage = nullptr;
};

TEST_F(DamageRuleOnHealth, ReadsTheTargetsStatsAndTheShotsFlags) {
    EXPECT_EQ(health->Damage(10, shot), 5);
    damage->isHeadShot = true;
    EXPECT_EQ(health->Damage(10, shot), 15);
    EXPECT_EQ(health->currentHealth, 40 - 5 - 15);
    // A body that touches carries no penetration: the whole armour counts.
    ks::GameObject* body = engine.scene().CreateObject("Body");
    // The body has no ProjectileDamageOnTouch, so nothing lowers the armour of 5.
    EXPECT_EQ(health->Damage(10, body), 8 - 5);
}

// The box has Health but no Character, so there are no stats to apply, and even the head shot flag
// leaves 7 as it is.
TEST_F(DamageRuleOnHealth, BreakableTakesItsDamageUnchanged) {
    ks::GameObject* box = engine.scene().CreateObject("Box");
    auto* boxHealth = box->AddComponent<ks::Health>();
    CharacterDamageRule::Install(*boxHealth);
    damage->isHeadShot = true;
    EXPECT_EQ(boxHealth->Damage(7, shot), 7);
}

TEST_F(DamageRuleOnHealth, InvulnerableAndDeadTakeNothing) {
    health->invulnerable = true;
    EXPECT_EQ(health->Damage(10, shot), 0);
    // Cleared before the kill, so that the second zero comes from being dead alone.
    health->invulnerable = false;
    health->Kill();
    EXPECT_EQ(health->Damage(10, shot), 0);
    EXPECT_EQ(health->currentHealth, 0);
}

// A hit of 5 on 4 health stops at 0 instead of -1, and the second hit must not raise OnDeath
// again.
TEST_F(DamageRuleOnHealth, HealthFourTakingFiveDiesExactlyOnce) {
    health->currentHealth = 4;
    int deaths = 0;
    health->OnDeath.Add([&] { ++deaths; });
    EXPECT_EQ(health->Damage(10, shot), 5);
    health->Damage(10, shot);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace combat_test
