/*
 * Turns the command line into an AppOptions in two passes. CLI11 splits the words, writes flags
 * and text into the options and checks paths and fixed choices, while the numeric options stay as
 * text in NumberWords. ConvertNumbers then parses those strictly, and the rule that spans two
 * options is tested last. A bad value at any step leaves a message in error and returns no
 * options, so the caller never gets a half-filled set.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <limits>

#include "platform/input/ScriptNumbers.h"

namespace ks {
namespace {

// The words of the numeric options, converted strictly after CLI11 has split the command line: its
// own number checks accept "nan", wrap negative seeds and print bounds hundreds of digits long.
struct NumberWords {
    // An empty optional means the option was not given, which keeps the AppOptions default; a
    // given 0 still counts as a value.
    std::optional<std::string> seed, frames, maxSeconds, level;
};

// An empty path would quietly mean "the default" (or the current folder): refuse it instead.
const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); },
    "PATH");

// Stops at the first bad word and returns false with error set. Fields converted before it stay
// changed in o, so the caller must drop o on failure, as ParseAppOptions does.
bool ConvertNumbers(const NumberWords& w, AppOptions& o, std::string& error) {
    auto fail = [&](const char* option, const std::string& word, const std::string& want) {
        error = std::string(option) + ": " + QuoteForMessage(word) + " is not " + want;
        return false;
    };
    constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();
    if (w.seed && !ParseUnsigned64(*w.seed, o.seed))
        return fail("--seed", *w.seed, "a whole number from 0 to 18446744073709551615");
    if (w.frames) {
        int64_t n = 0;
        if (!ParseWholeNumber(*w.frames, 0, kMaxInt64, n))
            return fail("--frames", *w.frames, "a whole number from 0 to " + std::to_string(kMaxInt64));
        o.frames = n;
    }
    if (w.maxSeconds) {
        double s = 0;
        if (!ParseDecimal(*w.maxSeconds, s) || s < 0)
            return fail("--max-seconds", *w.maxSeconds, "a number of seconds (0 or more, like 90 or 1.5)");
        o.maxSeconds = s;
    }
    if (w.level) {
        int64_t n = 0;
        // The upper bound is the largest int, so the cast below cannot lose digits: with a 32-bit
        // int, 2147483647 fits and 2147483648 is refused.
        if (!ParseWholeNumber(*w.level, 0, std::numeric_limits<int>::max(), n))
            return fail("--level", *w.level, "a level number (0 for the first)");
        o.level = static_cast<int>(n);
    }
    return true;
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error, std::string& helpText) {
    AppOptions o;
    // CLI11 keeps references to the variables given to add_option, so o, words and loadout must
    // all outlive the parse call.
    NumberWords words;
    CLI::App cli{"Korvane Soldier: guide one soldier up tall levels, fighting every enemy on the way."};
    cli.name("korvane");
    cli.add_flag("--headless", o.headless, "Run without a window or audio device, on a fixed 1/60 s step");
    cli.add_option("--seed", words.seed, "Seed of the run's random numbers (0 to 18446744073709551615)");
    cli.add_option("--frames", words.frames, "Headless: number of frames to run");
    cli.add_option("--max-seconds", words.maxSeconds, "Headless: simulated seconds to run");
    cli.add_option("--report", o.reportPath, "Write a JSON summary of the run to this file")
        ->check(kNotEmpty);
    cli.add_option("--script", o.scriptPath, "Drive the run with this script file")->check(kNotEmpty);
    cli.add_option("--scene", o.scene, "Scene to start in")->check(kNotEmpty);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs")->check(kNotEmpty);
    cli.add_option("--screenshot", o.screenshotPath, "Write a PNG of the last frame")->check(kNotEmpty);
    cli.add_option("--assets", o.assetsDir, "Folder of the game's content")->check(kNotEmpty);
    cli.add_option("--level", words.level, "Start this level (from 0; past the last plays the last)");
    cli.add_option("--map", o.mapPath, "Play this map file (.tmj) as the level")->check(kNotEmpty);
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play the level");
    std::string loadout;
    cli.add_option(
           "--loadout", loadout,
           "expected: before each level, own and equip the gun, gun level and gear its stage record expects")
        ->check(CLI::IsMember({"expected"}));
    cli.add_option("--record", o.recordPath, "Write the seed, the options and every input event to this file")
        ->check(kNotEmpty);
    cli.add_option("--replay", o.replayPath, "Play a file written by --record, headless")->check(kNotEmpty);
    cli.add_option("--ads", o.adsMode, "How the local ads answer: ask, watch, skip, fail, slow or none")
        ->check(CLI::IsMember({"ask", "watch", "skip", "fail", "slow", "none"}));
    cli.add_option("--store", o.storeMode,
                   "How the local store answers: ask, approve, decline, slow, refund or fail")
        ->check(CLI::IsMember({"ask", "approve", "decline", "slow", "refund", "fail"}));
    const std::string seeHelp = "\n(korvane --help lists the options)\n";
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be reported as an error. That handler leaves error untouched, which lets the
        // caller tell help from a failure.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        helpText = cli.help();
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = std::string(e.what()) + seeHelp;
        return std::nullopt;
    }
    // Without --loadout the string stays empty and this is false; IsMember has already refused
    // other words.
    o.expectedLoadout = loadout == "expected";
    // Has to run before the --map test below, which reads o.level. That test asks whether the
    // optional holds a value, so --level 0 together with --map is refused too.
    if (!ConvertNumbers(words, o, error)) {
        error += seeHelp;
        return std::nullopt;
    }
    // Both name the level to play: one of them would be quietly ignored.
    if (!o.mapPath.empty() && o.level) {
        error = "--map and --level both name the level to play; give one of them" + seeHelp;
        return std::nullopt;
    }
    return o;
}

}  // namespace ks
