/*
 * Checks how a CounterRegen turns wall-clock time into finished spans, with its due time kept in
 * settings under kKey. The tests make a counter, move the fake clock, step the engine and compare
 * the (amount, inGame) pairs the callback received. Spans missed before the counter existed or
 * during a pause arrive in one call with inGame false; a span that ends while frames run arrives
 * with true.
 */
#include "data/timers/CounterRegen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "TimersFixture.h"
#include "platform/core/Engine.h"

namespace {

using namespace std::chrono_literals;
using Call = std::pair<int, bool>;

const std::string kKey(PlayerPrefManager::keyCounterForFreeOpenCrateLobby);

class CounterRegenTest : public ks::test::TimersFixture {
protected:
    void SetUp() override {
        // The base goes first because it installs the store and the clock source. The clock then
        // has to leave its starting 0 before ProfileClock reads it.
        TimersFixture::SetUp();
        DataManager::ResetStatics();
        SetNow(Local(2026, 6, 1, 12));
        ProfileClock::Now();  // the first sight of the clock
        DataManager::Ensure(engine, ks::test::RealCatalogue());
    }
    void TearDown() override {
        // Walks a copy of the root list, so the loop stays valid even if Destroy changes the
        // original.
        for (ks::GameObject* root : std::vector<ks::GameObject*>(engine.scene().roots()))
            engine.scene().Destroy(root);
        engine.Step(0.0f);
        DataManager::ResetStatics();
        TimersFixture::TearDown();
    }
    // Frames of real time (0.1 s, the longest frame the engine takes), with the wall clock along.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 5.5 s gives 55 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) {
            Advance(100ms);
            engine.Step(0.1f);
        }
    }
    CounterRegen* Make(std::chrono::system_clock::duration span) {
        return CounterRegen::CreateACounter(kKey, span, [this](int amount, bool inGame) {
            calls.emplace_back(amount, inGame);
            // The member is null until Make's result is assigned, so the check covers a call made
            // during creation.
            if (deleteOnCall && counter) counter->DeleteThisCounter();
        });
    }

    ks::Engine engine;
    CounterRegen* counter = nullptr;
    std::vector<Call> calls;
    bool deleteOnCall = false;
};

struct CatchUpCase {
    const char* name;
    std::chrono::system_clock::duration dueAgo;  // negative: due in the future
    std::vector<Call> calls;
    std::chrono::system_clock::duration next;
};

TEST_F(CounterRegenTest, SpansMissedWhileClosedAreReportedInOneCall) {
    // With a 60 min span, a due time 150 min ago means spans ended 150, 90 and 30 min ago: three
    // are reported and the next ends in 30 min. Due exactly 60 min ago gives two, because the span
    // ending right now counts as finished.
    const CatchUpCase cases[] = {
        {"due 150 min ago", 150min, {{3, false}}, 30min},
        {"due 60 min ago", 60min, {{2, false}}, 60min},
        {"due 30 s ago", 30s, {{1, false}}, 59min + 30s},
        {"stored five hours ahead: one span at most", -5h, {}, 60min},
    };
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        PlayerPrefManager::SetDateTime(kKey, ProfileClock::Now() - c.dueAgo);
        counter = Make(60min);
        ASSERT_NE(counter, nullptr);
        engine.Step(0.0f);
        engine.Step(0.0f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(counter->DeltaTimeSpan()),
                  std::chrono::duration_cast<std::chrono::seconds>(c.next));
        EXPECT_EQ(PlayerPrefManager::GetDateTime(kKey), counter->nextTime);
        counter->DeleteThisCounter();
        engine.Step(0.0f);
    }
}

TEST_F(CounterRegenTest, ASpanCompletedInGameIsReportedOnceAndTheNextBegins) {
    counter = Make(5s);
    Run(5.5);
    EXPECT_EQ(calls, (std::vector<Call>{{1, true}}));
    Run(5.0);
    EXPECT_EQ(calls, (std::vector<Call>{{1, true}, {1, true}}));
}

TEST_F(CounterRegenTest, AHandlerThatDeletesItsCounterLeavesTheKeyAbsentAndHearsNoMore) {
    PlayerPrefManager::SetDateTime(kKey, ProfileClock::Now() - 150min);
    deleteOnCall = true;
    counter = Make(60min);
    Run(2.0);
    EXPECT_EQ(calls, (std::vector<Call>{{3, false}}));
    EXPECT_FALSE(PlayerPrefManager::HasKey(kKey)) << "the key stays deleted";
    counter = nullptr;
    // Five hours would finish five more 60 min spans if the deleted counter still ran.
    SetNow(nowMillis + std::chrono::milliseconds(5h).count());
    Run(2.0);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CounterRegenTest, AResumeLateCatchesUpWhatPassedInTheBackground) {
    counter = Make(60min);
    Run(1.0);
    engine.SendApplicationPause(true);
    // 190 min pass in the background, so spans end at 60, 120 and 180 min: three in one call.
    Advance(std::chrono::duration_cast<std::chrono::milliseconds>(60min + 2h + 10min));
    engine.SendApplicationPause(false);
    Run(1.0);
    EXPECT_EQ(calls, (std::vector<Call>{{3, false}}));
}

TEST_F(CounterRegenTest, ASpanUnderASecondIsRefused) {
    EXPECT_EQ(Make(500ms), nullptr);
    EXPECT_FALSE(PlayerPrefManager::HasKey(kKey));
}

}  // namespace
