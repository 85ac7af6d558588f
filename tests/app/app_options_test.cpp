/*
 * Feeds lists of words to ParseAppOptions and checks both outcomes. A table of refused command
 * lines must give no options and a short message that names the cause; a plain test then checks
 * that extreme and ordinary values come through unchanged. Both reach the parser through one
 * helper that builds argc and argv.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace ks {
namespace {

// Takes the words by value because argv needs writable characters: data() points into this copy,
// which lives until the parse returns. The help text is dropped; the caller sees only the optional
// and the error.
std::optional<AppOptions> Parse(std::vector<std::string> words, std::string& error) {
    // The program name goes in before any pointer is taken, since an insert moves the strings and
    // would leave earlier pointers dangling.
    words.insert(words.begin(), "korvane");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    std::string help;
    return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), error, help);
}

struct Refused {
    std::vector<std::string> args;
    const char* expected;  // part of the message
};

class RefusedOption : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOption, SaysWhichOptionAndWhyInAShortLine) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().args, error));
    // A substring match, so a row can pin just the option's name or the quoted value and reason
    // too.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // A range message once printed the largest double in full: 309 digits.
    EXPECT_LT(error.size(), 160u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOption,
    ::testing::Values(
        Refused{{"--seed", "-3"}, "--seed: \"-3\" is not a whole number"},
        Refused{{"--seed", "18446744073709551616"}, "--seed:"}, Refused{{"--seed", "0x10"}, "--seed:"},
        Refused{{"--frames", "-1"}, "--frames: \"-1\""},
        Refused{{"--frames", "9223372036854775808"}, "--frames:"}, Refused{{"--frames", "1.5"}, "--frames:"},
        Refused{{"--max-seconds", "nan"}, "--max-seconds: \"nan\" is not a number of seconds"},
        Refused{{"--max-seconds", "inf"}, "--max-seconds:"},
        Refused{{"--max-seconds", "1e999"}, "--max-seconds:"},
        Refused{{"--max-seconds", "-0.5"}, "--max-seconds:"}, Refused{{"--level", "-1"}, "--level:"},
        Refused{{"--level", "1.0"}, "--level:"}, Refused{{"--level", "99999999999"}, "--level:"},
        Refused{{"--data-dir", ""}, "--data-dir: must not be empty"},
        Refused{{"--assets", ""}, "--assets: must not be empty"},
        Refused{{"--script", ""}, "--script: must not be empty"},
        Refused{{"--report", ""}, "--report: must not be empty"}, Refused{{"--ads", "maybe"}, "--ads"},
        Refused{{"--store", "free"}, "--store"}, Refused{{"--loadout", "best"}, "--loadout"},
        Refused{{"--store", "free"}, "--store"}, Refused{{"--map", ""}, "--map: must not be empty"},
        Refused{{"--map", "a.tmj", "--level", "1"}, "--map and --level"},
        Refused{{"--no-such-option"}, "--no-such-option"}));

TEST(AppOptions, AcceptsEveryBoundAndPlainValues) {
    std::string error;
    // The two long integers are the 64-bit limits, 2^64 - 1 unsigned and 2^63 - 1 signed; the
    // table above refuses each of them plus one. The exponent form 1.5e1 reads as 15 seconds.
    auto o = Parse({"--headless", "--seed", "18446744073709551615", "--frames", "9223372036854775807",
                    "--max-seconds", "1.5e1", "--level", "2", "--data-dir", "d"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 18446744073709551615u);
    EXPECT_EQ(o->frames, 9223372036854775807);
    EXPECT_EQ(o->maxSeconds, 15.0);
    EXPECT_EQ(o->level, 2);
    EXPECT_EQ(o->dataDir, "d");
    // Zero is the low end for these three, where the table refuses negatives.
    o = Parse({"--seed", "0", "--frames", "0", "--max-seconds", "0"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 0u);
    EXPECT_EQ(o->frames, 0);
    EXPECT_FALSE(o->level);
    EXPECT_TRUE(o->adsMode.empty());
    o = Parse({"--ads", "slow", "--store", "refund"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->adsMode, "slow");
    EXPECT_EQ(o->storeMode, "refund");
    EXPECT_FALSE(o->expectedLoadout);
    o = Parse({"--loadout", "expected"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->expectedLoadout);
}

}  // namespace
}  // namespace ks
