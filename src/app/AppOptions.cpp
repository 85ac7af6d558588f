#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace ks {

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error, std::string& helpText) {
    AppOptions o;
    CLI::App cli{"Korvane Soldier: guide one soldier up tall levels, fighting every enemy on the way."};
    cli.name("korvane");
    cli.add_flag("--headless", o.headless, "Run without a window or audio device, on a fixed 1/60 s step");
    cli.add_option("--seed", o.seed, "Seed of the run's random numbers");
    cli.add_option("--frames", o.frames, "Headless: number of frames to run")->check(CLI::NonNegativeNumber);
    cli.add_option("--max-seconds", o.maxSeconds, "Headless: simulated seconds to run")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--report", o.reportPath, "Write a JSON summary of the run to this file");
    cli.add_option("--script", o.scriptPath, "Drive the run with this script file");
    cli.add_option("--scene", o.scene, "Scene to start in");
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and logs");
    cli.add_option("--screenshot", o.screenshotPath, "Write a PNG of the last frame");
    cli.add_option("--assets", o.assetsDir, "Folder of the game's content");
    cli.add_option("--level", o.level, "Start this level (from 0)")->check(CLI::NonNegativeNumber);
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play the level");
    cli.add_option("--record", o.recordPath,
                   "Write the seed, the options and every input event to this file");
    cli.add_option("--replay", o.replayPath, "Play a file written by --record, headless");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        helpText = cli.help();
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = std::string(e.what()) + "\n" + cli.help();
        return std::nullopt;
    }
    return o;
}

}  // namespace ks
