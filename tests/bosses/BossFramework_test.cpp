/*
 * Checks how bosses choose their next attack, and how their records and brains are read or
 * refused. The calculator tests take the brain's place: they call Initialization, enter the state,
 * then alternate engine steps with PerformAction until isDoneAction, and read the choice from the
 * BossController on the same object. The record tests feed JSON to the reader and the brain
 * factory, where a refusal shows as a message or a null brain. The last tests run a whole level,
 * in which the boss idles until EnableBoss hands it a target.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/Boss35Parts.h"
#include "bosses/BossCalculators.h"
#include "bosses/BossOneFourParts.h"
#include "bosses/BossRecordReader.h"
#include "bosses/BossRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

using bosses_test::BossFixture;

// A bare boss for the calculators: health and controller, no skeleton, no brain. The test drives the
// calculator's hooks as the brain would, one fixed frame at a time.
class Calculators : public ::testing::Test {
protected:
    Calculators() : engine(std::make_unique<ks::ManualClock>(), 11) {
        boss = engine.scene().CreateObject("Boss");
        health = boss->AddComponent<ks::Health>();
        // With a maximum of 100, hit points read as percentages: 40 is a share of 0.4.
        health->maximumHealth = health->currentHealth = 100;
        controller = boss->AddComponent<BossController>();
    }

    template <class T>
    T* Add() {
        T* c = boss->AddComponent<T>();
        return c;
    }

    // One visit of the thinking state: enter, then frames of `dt` until the choice; returns the
    // controller's index and the seconds thought.
    int Think(AI_ActionCalculatorAttackBase& calc, float dt = 0.25f) {
        // The last visit left this flag set, and the loop below would end before its first frame
        // if it stayed so.
        calc.isDoneAction = false;
        calc.OnEnterState();
        // The cap keeps a calculator that never chooses from hanging the test; the index returned
        // is then the one from before the visit.
        for (int i = 0; i < 100000 && !calc.isDoneAction; ++i) {
            // The clock moves first, so each PerformAction sees the time of a new frame.
            engine.Step(dt);
            calc.PerformAction();
        }
        return controller->indexSkill;
    }

    ks::Engine engine;
    ks::GameObject* boss = nullptr;
    ks::Health* health = nullptr;
    BossController* controller = nullptr;
};

TEST_F(Calculators, CrazyIsBelowTheThresholdAsFloats) {
    controller->SetThresholdHealth(0.4f);
    // 40 of 100 equals the threshold and is not yet crazy, 39 is. The 99 row guards the division:
    // in integers 99 / 100 is 0, which would count as crazy.
    const std::pair<int, bool> table[] = {{40, false}, {39, true}, {99, false}, {0, true}};
    for (auto [hp, crazy] : table) {
        health->currentHealth = hp;
        EXPECT_EQ(controller->isCrazyUp(), crazy) << hp;
    }
}

TEST_F(Calculators, InitialisationTakesTheCrazyThresholdFromThePercentage) {
    auto* calc = Add<AI_ActionBossFourCalculatorAttack>();
    calc->dataBossTwoCalculateAttack.percentHealthGoCrazy = 25.0f;
    // The record holds a percentage and the controller a fraction, so 25 has to arrive as 0.25.
    calc->Initialization();
    EXPECT_FLOAT_EQ(controller->percentHealth, 0.25f);
    health->currentHealth = 25;
    // 25 of 100 equals 0.25 exactly, and only a share below the threshold turns the boss crazy.
    EXPECT_FALSE(controller->isCrazyUp());
    health->currentHealth = 24;
    EXPECT_TRUE(controller->isCrazyUp());
}

TEST_F(Calculators, BossOneDashesOnceEnoughThinkingHasPassed) {
    struct Case {
        int hp;
        int dashAtChoice;  // 1-based: 8 s of 2-s thinking, or 5 s of 1-s crazy thinking
    };
    for (Case c : {Case{100, 4}, Case{30, 5}}) {
        // A new calculator for each case, so that no thinking time carries over from the one
        // before.
        auto* calc = Add<AI_ActionBossOneCalculatorAttack>();
        auto& d = calc->dataCalculateBossOne;
        d.timeToThinkMinWhenNormal = d.timeToThinkMaxWhenNormal = 2.0f;
        d.timeToThinkMinWhenCrazy = d.timeToThinkMaxWhenCrazy = 1.0f;
        // Frame times come through the clock as floats: the periods leave a hair of room.
        d.normalTimeDash = 7.99f;
        d.crazyTimeDash = 4.99f;
        calc->Initialization();
        // The 30 of the second case has to lie under the crazy threshold, which this test leaves
        // at the record's own value.
        health->currentHealth = c.hp;
        for (int choice = 1; choice <= c.dashAtChoice; ++choice) {
            const int skill = Think(*calc);
            // Time outside the thinking state never counts toward the dash.
            for (int i = 0; i < 40; ++i) engine.Step(0.25f);
            // The idle loop above lasts 10 s, longer than either dash period. If that time
            // counted, the dash would come at the second choice instead of the fourth or fifth.
            if (choice < c.dashAtChoice)
                EXPECT_NE(skill, AI_ActionBossOneCalculatorAttack::DASH) << c.hp << " choice " << choice;
            else
                EXPECT_EQ(skill, AI_ActionBossOneCalculatorAttack::DASH) << c.hp << " choice " << choice;
        }
        // Choosing the dash starts the count again from zero, and the idle seconds after that
        // choice have not added to it.
        EXPECT_EQ(calc->counterDash, 0.0f);
    }
}

TEST_F(Calculators, BossOneChoosesBothGunsAndThinksWithinItsRange) {
    auto* calc = Add<AI_ActionBossOneCalculatorAttack>();
    // Far out of reach: 50 visits of at most 5 s make about 250 s, so a dash here can only be an
    // error.
    calc->dataCalculateBossOne.normalTimeDash = 1e6f;
    calc->Initialization();
    bool cannon = false, gun = false;
    for (int i = 0; i < 50; ++i) {
        const int skill = Think(*calc, 0.05f);
        // The range comes from the record's defaults, as the test sets no thinking times of its
        // own.
        EXPECT_GE(calc->timeToThink, 2.0f);
        EXPECT_LE(calc->timeToThink, 5.0f);
        cannon |= skill == AI_ActionBossOneCalculatorAttack::CANNON;
        gun |= skill == AI_ActionBossOneCalculatorAttack::MACHINE_GUN;
        EXPECT_NE(skill, AI_ActionBossOneCalculatorAttack::DASH);
    }
    EXPECT_TRUE(cannon && gun);
}

TEST_F(Calculators, BossTwoDashesDashAmountTimesThenShoots) {
    struct Case {
        int dashAmount;
        std::vector<int> expected;
    };
    // Index 0 is the dash and 1 the shooting. With a dashAmount of 2 the cycle is 0, 0, 1 and then
    // starts over; with 0 there is no dash at all and every choice is 1.
    const Case table[] = {{2, {0, 0, 1, 0, 0, 1}}, {1, {0, 1, 0, 1}}, {0, {1, 1, 1}}};
    for (const Case& c : table) {
        auto* calc = Add<AI_ActionBossTwoCalculatorAttack>();
        calc->dataBossTwoCalculateAttack.dashAmount = c.dashAmount;
        calc->Initialization();
        std::vector<int> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(Think(*calc));
        EXPECT_EQ(got, c.expected) << "dashAmount " << c.dashAmount;
    }
}

TEST_F(Calculators, BossThreeAndFiveNeverRepeatAndNarrowWhenCrazy) {
    struct Case {
        bool five;
        int normalMax;
        int crazyMin;
        int crazyMax;
    };
    // Boss three draws from 0 to 2 and, when crazy, from 0 and 1; boss five draws from 0 to 3 and,
    // when crazy, from 2 and 3.
    for (Case c : {Case{false, 2, 0, 1}, Case{true, 3, 2, 3}}) {
        // Both cases share one boss, so the index, target and health left by the first are put
        // back before the second.
        controller->indexSkill = 0;
        controller->target = nullptr;
        health->currentHealth = 100;
        // Boss five's calculator derives from boss three's, which lets one pointer and one
        // data_Calculate serve both cases.
        AI_ActionCalculatorAttack_Boss3* calc =
            c.five ? Add<AI_Boss5_CalAtk>() : Add<AI_ActionCalculatorAttack_Boss3>();
        calc->data_Calculate.timeToThinkMinWhenNormal = calc->data_Calculate.timeToThinkMaxWhenNormal = 0.1f;
        calc->data_Calculate.timeToThinkMinWhenCrazy = calc->data_Calculate.timeToThinkMaxWhenCrazy = 0.1f;
        calc->Initialization();
        // Nothing is chosen before the fight hands the boss its target.
        calc->OnEnterState();
        // 20 frames of 0.25 s are 5 s against a thinking time of 0.1 s, so only the missing target
        // can be holding the choice back.
        for (int i = 0; i < 20; ++i) {
            engine.Step(0.25f);
            calc->PerformAction();
        }
        EXPECT_FALSE(calc->isDoneAction);
        // The boss serves as its own target: the choice needs a target to be set, and the test
        // needs nothing more of it.
        controller->target = boss;

        int last = controller->indexSkill;
        const int first = Think(*calc);
        // The index stood at 0 before the first choice, so the rule against repeats already
        // applies to it.
        EXPECT_NE(first, 0) << "five " << c.five;
        last = first;
        for (int i = 0; i < 1000; ++i) {
            const int skill = Think(*calc);
            EXPECT_NE(skill, last);
            EXPECT_GE(skill, 0);
            EXPECT_LE(skill, c.normalMax);
            last = skill;
        }
        health->currentHealth = 10;
        Think(*calc);  // the first crazy choice may still leave a normal-only index behind
        last = controller->indexSkill;
        for (int i = 0; i < 1000; ++i) {
            const int skill = Think(*calc);
            // Two choices and no repeats leave a strict alternation: for boss five a 2 must be
            // followed by 3, and a 3 by 2.
            ASSERT_EQ(skill, last == c.crazyMin ? c.crazyMax : c.crazyMin) << "five " << c.five;
            last = skill;
        }
    }
}

TEST_F(Calculators, BossFourDrawsEveryAttack) {
    auto* calc = Add<AI_ActionBossFourCalculatorAttack>();
    calc->Initialization();
    bool seen[3] = {};
    for (int i = 0; i < 60; ++i) {
        const int skill = Think(*calc, 0.1f);
        // The skill indexes the array of three below, so a value out of range has to stop the test
        // before the write.
        ASSERT_GE(skill, 0);
        ASSERT_LE(skill, 2);
        seen[skill] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(BossRecords, BrokenFieldsAreRefusedNamingFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The first row has a minimum of 6 over a maximum of 5 and is reported under the minimum. The
    // others are a negative time, text for a number, a percentage over 100, and a count that is
    // not whole or is negative.
    const Case table[] = {
        {R"({"timeToThinkMinWhenNormal": 6, "timeToThinkMaxWhenNormal": 5})", "timeToThinkMinWhenNormal"},
        {R"({"timeToThinkMaxWhenCrazy": -1})", "timeToThinkMaxWhenCrazy"},
        {R"({"percentHealthGoCrazy": "forty"})", "percentHealthGoCrazy"},
        {R"({"percentHealthGoCrazy": 140})", "percentHealthGoCrazy"},
        {R"({"dashAmount": 1.5})", "dashAmount"},
        {R"({"dashAmount": -1})", "dashAmount"},
    };
    for (const Case& c : table) {
        Data_BossTwoCalculatorAttack d;
        const Data_BossTwoCalculatorAttack defaults;
        BossRecordReader reader("calc.json", nlohmann::json::parse(c.json));
        d.Read(reader);
        ASSERT_FALSE(reader.ok()) << c.json;
        EXPECT_NE(reader.Message().find(std::string("calc.json: ") + c.field + ":"), std::string::npos)
            << reader.Message();
        // A refused value is not stored: after 1.5 or -1 the field still holds its default.
        EXPECT_EQ(d.dashAmount, defaults.dashAmount);
    }
}

TEST(BossRecords, ABrainNamingABrokenRecordDoesNotBuild) {
    ks::Engine engine(std::make_unique<ks::ManualClock>(), 3);
    ks::GameObject* boss = engine.scene().CreateObject("Boss");
    const std::string fixture =
        std::string(KS_SOURCE_DIR) + "/tests/bosses/fixtures/think_min_above_max.json";
    const nlohmann::json brain = {
        {"states",
         {{{"name", "Think"},
           {"actions", {{{"type", "AI_ActionBossTwoCalculatorAttack"}, {"params", {{"data", fixture}}}}}}}}}};
    std::string error;
    EXPECT_EQ(BossRegistry::Factory().Build(*boss, brain, &error), nullptr);
    // The failed build must not leave the calculator behind on the boss either.
    EXPECT_EQ(boss->GetComponent<AI_ActionBossTwoCalculatorAttack>(), nullptr);
    // Here the action type exists but the parameter key is misspelled, which has to fail the build
    // too and not be ignored.
    const nlohmann::json typo = {
        {"states",
         {{{"name", "Think"},
           {"actions", {{{"type", "AI_Boss5_CalAtk"}, {"params", {{"CrazySkn", "x"}}}}}}}}}};
    EXPECT_EQ(BossRegistry::Factory().Build(*boss, typo, &error), nullptr);
}

TEST(BossRecords, TheShippedBrainsAndRecordsBuild) {
    ks::Engine engine(std::make_unique<ks::ManualClock>(), 3);
    for (int i = 0; i < 5; ++i) {
        std::string error;
        const nlohmann::json brain = BossRecordReader::LoadFile(BossTemplates::BrainPath(i), &error);
        // A null value is how LoadFile tells of a failure, with the reason in error.
        ASSERT_FALSE(brain.is_null()) << error;
        ks::GameObject* boss = engine.scene().CreateObject("Boss");
        // As on the boss template: the attack pieces the brain names come first.
        Boss35Parts::AddFor(*boss, i);
        BossOneFourParts::AddFor(*boss, i);
        EXPECT_NE(BossRegistry::Factory().Build(*boss, brain, &error), nullptr) << i << ": " << error;
    }
}

TEST_F(BossFixture, TheBossWaitsForTheFightThenThinks) {
    ks::Character* boss = StartWithBoss();
    ASSERT_NE(boss, nullptr);
    auto* controller = boss->gameObject().GetComponent<BossController>();
    ASSERT_NE(controller, nullptr);
    Run(1.0f);
    EXPECT_EQ(boss->brain()->currentStateName(), "Wait");
    EXPECT_EQ(controller->target.Get(), nullptr);
    gm->EnableBoss();
    // Checked with no frame in between: EnableBoss sets the target on the controller and on the
    // brain at once, while the change of state needs the frames run below.
    EXPECT_EQ(controller->target.Get(), &Player()->gameObject());
    EXPECT_EQ(boss->brain()->target.Get(), &Player()->gameObject());
    Run(0.5f);
    EXPECT_EQ(boss->brain()->currentStateName(), "Think");
}

TEST_F(BossFixture, ItsDeathEndsTheLevelExactlyOnce) {
    ks::Character* boss = StartWithBoss();
    ASSERT_NE(boss, nullptr);
    // Registered only after the boss has come, so the events of the level's start are not
    // recorded.
    Listen();
    boss->health()->Kill();
    // The second kill must add no further events.
    boss->health()->Kill();
    Run(0.5f);
    std::vector<GameplayEventType> ends;
    for (GameplayEventType e : seen)
        if (e == GameplayEventType::LevelComplete || e == GameplayEventType::GameOver) ends.push_back(e);
    // Comparing whole vectors checks the order and the count together: one LevelComplete, then one
    // GameOver.
    EXPECT_EQ(ends, (std::vector<GameplayEventType>{GameplayEventType::LevelComplete,
                                                    GameplayEventType::GameOver}));
}

}  // namespace
