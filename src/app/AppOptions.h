#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ks {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    uint64_t seed = 1;
    std::optional<int64_t> frames;     // headless: stop after this many frames
    std::optional<double> maxSeconds;  // headless: stop after this much simulated time
    std::string reportPath;            // write a JSON summary here at the end
    std::string scriptPath;            // drive the run with this script
    std::string scene;                 // scene to start in (empty: the game's first scene)
    std::string dataDir;               // saves and logs (empty: the user's data folder)
    std::string screenshotPath;        // write a PNG of the last frame
    std::string assetsDir;             // content folder (empty: found automatically)
    std::optional<int> level;          // start this level (index from 0)
    std::string mapPath;               // play this map file (.tmj) as the level
    bool autoplay = false;             // let the bot play
    bool expectedLoadout = false;      // give each level the gear its stage record expects
    std::string recordPath;            // write the run's seed, options and input here
    std::string replayPath;            // play this record headless instead of live input
    std::string adsMode;               // the local ads' answer (empty: ask in a window, watch headless)
    std::string storeMode;             // the local store's answer (empty: ask in a window, approve headless)
};

// Parses argv. On a bad option fills `error` (with usage text) and returns nothing; `--help` fills
// `helpText` and returns nothing with an empty error.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error, std::string& helpText);

}  // namespace ks
