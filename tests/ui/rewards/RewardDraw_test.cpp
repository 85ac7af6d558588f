#include "ui/rewards/RewardDraw.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

struct PickCase {
    const char* name;
    std::vector<int> weights;
    int r;
    std::optional<int> expected;
};

// The first entry whose running sum exceeds r: an entry of weight w takes exactly w values of r.
TEST(RewardDraw, PicksTheFirstEntryWhoseRunningSumExceedsR) {
    const PickCase cases[] = {
        {"{5,5} r0", {5, 5}, 0, 0},
        {"{5,5} r1", {5, 5}, 1, 0},
        {"{5,5} r2", {5, 5}, 2, 0},
        {"{5,5} r3", {5, 5}, 3, 0},
        {"{5,5} r4", {5, 5}, 4, 0},
        {"{5,5} r5", {5, 5}, 5, 1},
        {"{5,5} r6", {5, 5}, 6, 1},
        {"{5,5} r7", {5, 5}, 7, 1},
        {"{5,5} r8", {5, 5}, 8, 1},
        {"{5,5} r9", {5, 5}, 9, 1},
        {"weight-0 first, r0", {0, 3}, 0, 1},
        {"weight-0 between", {2, 0, 2}, 2, 2},
        {"weight-1 last is reachable", {3, 1}, 3, 1},
        {"negative weight counts as 0", {-4, 2}, 0, 1},
        {"r at the total", {5, 5}, 10, std::nullopt},
        {"negative r", {5, 5}, -1, std::nullopt},
        {"total 0", {0, 0}, 0, std::nullopt},
        {"empty", {}, 0, std::nullopt},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardDraw::PickIndex(c.weights, c.r), c.expected);
    }
}

// Every r of the range gives each entry exactly its weight in draws.
TEST(RewardDraw, EveryEntryTakesAsManyValuesOfRAsItsWeight) {
    const std::vector<int> weights = {30, 15, 10, 15, 10, 5, 10, 5};
    std::vector<int> hits(weights.size(), 0);
    for (int r = 0; r < 100; ++r) ++hits[static_cast<size_t>(*RewardDraw::PickIndex(weights, r))];
    EXPECT_EQ(hits, weights);
}

// A table that cannot draw (empty, or weights summing to 0) draws nothing and says so in the log.
TEST(RewardDraw, ATableThatCannotDrawGivesNothingAndLogs) {
    std::vector<std::string> lines;
    ks::Log::SetSink([&](ks::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ks::Random random(3);
    const std::vector<SpinWheelReward> empty;
    const std::vector<SpinWheelReward> zero = {{{USER_DATA_SIMPLE::COIN, 100}, 0},
                                               {{USER_DATA_SIMPLE::DIAMOND, 5}, 0}};
    EXPECT_EQ(RewardDraw::Draw(empty, random, "the empty table"), std::nullopt);
    EXPECT_EQ(RewardDraw::Draw(zero, random, "the zero table"), std::nullopt);
    ks::Log::SetSink({});
    const auto logged = [&](const char* what) {
        for (const std::string& line : lines)
            if (line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("the empty table"));
    EXPECT_TRUE(logged("the zero table"));
}

// With one entry of weight 0 in front, no seed ever draws it.
TEST(RewardDraw, AWeightZeroFirstEntryIsNeverDrawn) {
    const std::vector<SpinWheelReward> table = {{{USER_DATA_SIMPLE::COIN, 1}, 0},
                                                {{USER_DATA_SIMPLE::COIN, 2}, 1}};
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        ks::Random random(seed);
        EXPECT_EQ(RewardDraw::Draw(table, random, "t"), 1) << "seed " << seed;
    }
}

}  // namespace
