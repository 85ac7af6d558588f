/*
 * Checks that one reset call restores the static state that would otherwise leak from one test
 * into the next. Each case pairs a function that changes a static with one that tells whether it
 * reads as fresh. The shared test body runs them in a fixed order: reset, fresh, change, not
 * fresh, reset, fresh. A new static needs just another row in the table.
 */
#include "GameStatics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/WallClock.h"
#include "platform/physics/Layers.h"

namespace {

// One static that outlives a test: how a test leaves it changed, and whether it reads fresh again.
struct StaticCase {
    const char* name;
    std::function<void()> dirty;
    std::function<bool()> isFresh;
};

class GameStaticsReset : public ::testing::TestWithParam<StaticCase> {};

TEST_P(GameStaticsReset, PutsTheStaticBackAsAFreshProcessHasIt) {
    const StaticCase& c = GetParam();
    // Tests that ran earlier in the same process may have changed the static, so the case starts
    // from a reset.
    ResetGameStatics();
    ASSERT_TRUE(c.isFresh()) << c.name << " is not fresh in a fresh process";
    c.dirty();
    // Guards the case itself: if the change had no visible effect, the last check would pass even
    // with a reset that did nothing.
    ASSERT_FALSE(c.isFresh()) << c.name << ": the case does not change it";
    ResetGameStatics();
    EXPECT_TRUE(c.isFresh()) << c.name << " survives ResetGameStatics";
}

// Counts the events that reach the analytics case's sink. Its address also serves the light pool
// case as a pointer that is not null.
int analyticsEvents = 0;

INSTANTIATE_TEST_SUITE_P(
    Statics, GameStaticsReset,
    ::testing::Values(
        StaticCase{"game-over count", [] { GameManager::counterMapPlayed = 3; },
                   [] { return GameManager::counterMapPlayed == 0; }},
        StaticCase{"end state of the last level", [] { GameoverController::state = GameOverState::LOSE; },
                   [] { return GameoverController::state == GameOverState::WIN; }},
        StaticCase{"booster choices", [] { UI_Booster::isChoosesMS = true; },
                   [] { return !UI_Booster::isChoosesMS; }},
        StaticCase{"light pool",
                   [] { LightPooling::Instant = reinterpret_cast<LightPooling*>(&analyticsEvents); },
                   [] { return LightPooling::Instant == nullptr; }},
        StaticCase{"box taps", [] { BoxWall::Working = false; }, [] { return BoxWall::Working; }},
        StaticCase{"analytics sink",
                   [] { AnalyticHelper::SetSink([](std::string_view) { ++analyticsEvents; }); },
                   [] {
                       // The sink cannot be read directly, so a probe event is sent. With the
                       // case's sink in place the counter goes up by one; after a reset it must
                       // stay put.
                       const int before = analyticsEvents;
                       AnalyticHelper::LogEvent("probe");
                       return analyticsEvents == before;
                   }},
        StaticCase{"layer names", [] { ks::Layers::SetName(20, "Scratch"); },
                   [] { return ks::Layers::NameToLayer("Scratch") < 0; }},
        StaticCase{"wall clock", [] { ks::WallClock::SetSource([] { return int64_t{0}; }); },
                   [] { return ks::WallClock::NowUnixMillis() > 0; }}),
    [](const ::testing::TestParamInfo<StaticCase>& info) {
        // Test names allow neither spaces nor hyphens, so "game-over count" becomes
        // "game_over_count".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

}  // namespace
