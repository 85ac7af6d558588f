/*
 * Drives boss 3's tentacle strike with four warnings and four tentacles, all hidden at the start.
 * A normal strike must replace each warning with its tentacle in order, then hide everything and
 * straighten the boss. The other tests turn the boss crazy during the strike or before it, and
 * expect the attack to end in one step with nothing left showing and no rotation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BossAttackFixture.h"
#include "bosses/boss3/AI_Action_Boss3_Tentacle.h"
#include "platform/framework/DamageOnTouch.h"

namespace {

struct Thinking : ks::AIAction {
    void PerformAction() override {}
};

class Boss3TentacleTest : public bosses_test::BossAttackFixture {
protected:
    void SetUp() override {
        AddSkeleton("boss_3");
        tentacle = AddAttack<AI_Action_Boss3_Tentacle>();
        brain->AddAction("Think", boss->AddComponent<Thinking>());
        tentacle->Data.Damage = 30.0f;
        // Reads the fixture's flag through this, so a test can change it at any point in the
        // strike.
        tentacle->isCrazy = [this] { return crazy; };
        for (int i = 0; i < 4; ++i) {
            tentacle->AlertObject.emplace_back(Hidden("Warning"));
            ks::GameObject* t = Hidden("Tentacle");
            t->AddComponent<ks::DamageOnTouch>();
            tentacle->Tentacles.emplace_back(t);
        }
        // Places the soldier where the boss has to turn to face it; the mid-strike test needs a
        // rotation other than 0.
        target->transform().SetPosition({5.0f, 0.0f});
    }

    bool Shown(const std::vector<ks::Ref<ks::GameObject>>& list, int i) const {
        return list[i]->activeSelf();
    }
    // Gives the lowest index that is showing, or -1 while none is.
    int FirstShownTentacle() const {
        for (int i = 0; i < 4; ++i)
            if (Shown(tentacle->Tentacles, i)) return i;
        return -1;
    }
    bool NothingLive() const {
        for (int i = 0; i < 4; ++i)
            if (Shown(tentacle->Tentacles, i) || Shown(tentacle->AlertObject, i)) return false;
        return true;
    }

    AI_Action_Boss3_Tentacle* tentacle = nullptr;
    bool crazy = false;
};

TEST_F(Boss3TentacleTest, EachTentacleFollowsItsWarningAndTheStrikeEndsStraight) {
    Step();
    EXPECT_TRUE(Shown(tentacle->AlertObject, 0));
    ASSERT_TRUE(RunUntil([&] { return tentacle->AtkState == AI_Action_Boss3_Tentacle::STATE::ATK; }, 3.0f));
    // The four tentacles rise one after another, each where its warning stood until then.
    int highest = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Resumes after the last tentacle seen and stops at the first one still hidden, so one
            // that rose out of order would not count. Each index is checked once, on the frame it
            // is first seen: its own warning is gone and the next still stands.
            for (int i = highest + 1; i < 4; ++i) {
                if (!Shown(tentacle->Tentacles, i)) break;
                EXPECT_FALSE(Shown(tentacle->AlertObject, i)) << i;
                if (i + 1 < 4) {
                    EXPECT_TRUE(Shown(tentacle->AlertObject, i + 1)) << i;
                }
                highest = i;
            }
            // Stopping on DONE as well lets a strike that ends early fail on the count below
            // instead of running out the time limit.
            return highest == 3 || tentacle->AtkState == AI_Action_Boss3_Tentacle::STATE::DONE;
        },
        5.0f));
    EXPECT_EQ(highest, 3);
    for (auto& t : tentacle->Tentacles) EXPECT_EQ(t->GetComponent<ks::DamageOnTouch>()->damageCaused, 30);
    ASSERT_TRUE(RunUntil([&] { return tentacle->isDoneAction; }, 5.0f));
    EXPECT_TRUE(NothingLive());
    EXPECT_NEAR(boss->transform().rotation(), 0.0f, 1e-3f);
}

TEST_F(Boss3TentacleTest, TurningCrazyMidStrikeLeavesNothingLive) {
    Step();
    ASSERT_TRUE(RunUntil([&] { return FirstShownTentacle() == 0; }, 5.0f));
    // Shows that the boss had turned, without which the later check for rotation 0 would mean
    // nothing.
    EXPECT_NE(boss->transform().rotation(), 0.0f);
    crazy = true;
    Step();
    EXPECT_TRUE(tentacle->isDoneAction);
    brain->TransitionToState("Think");
    EXPECT_TRUE(NothingLive());
    EXPECT_FLOAT_EQ(boss->transform().rotation(), 0.0f);
    // The strikes still pending (0.1 s after an event) and the animation's later events bring nothing
    // back for the rest of the fight.
    for (int i = 0; i < 180; ++i) {
        Step();
        ASSERT_TRUE(NothingLive()) << "frame " << i;
    }
}

TEST_F(Boss3TentacleTest, ACrazyBossEndsItAtOnceWithoutTurning) {
    // Set before the first step, so the attack finds the boss crazy as it begins.
    crazy = true;
    Step();
    EXPECT_TRUE(tentacle->isDoneAction);
    EXPECT_FLOAT_EQ(boss->transform().rotation(), 0.0f);
}

}  // namespace
