// The bot plays every shipped level headless: the game program itself runs, once per level and run,
// as `korvane --headless --autoplay --level N --seed S --max-seconds 600 --report FILE`, pinned with
// this bench to one core. Start-up (loading the program, the content check, the settings store, the
// scene) is paid by every run, as it is by every start of the game.
//
//   bench_app_autoplay_levels [RUNS] [SEED] [-- GAME OPTIONS...]
//
// Per level, of the fastest of RUNS runs (default 3, seed 1 by default): the result, game seconds,
// the run's own real seconds (`real_seconds` of the report: the frames only), the process's CPU
// seconds (start-up included), both speed-ups over real time, the largest peak RSS of the runs and
// the state hash. Options after `--` go to the game as they are (a loadout, say). KS_BENCH_GAME names
// another build of the program to measure (an older one, to compare).
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/AssetPaths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kMaxGameSeconds = "600";
constexpr double kGoalRatio = 1000.0;
constexpr double kGoalRssMb = 80.0;

struct Run {
    std::string result;
    std::string hash;
    double gameSeconds = 0.0;
    double realSeconds = 0.0;  // the frames, as the report tells them
    double cpuSeconds = 0.0;   // the whole process
    double peakRssMb = 0.0;
};

int CountLevels() {
    const fs::path dir = ks::AssetPaths::Resolve("levels");
    int n = 0;
    while (fs::exists(dir / ("level_" + std::to_string(n) + ".tmj"))) ++n;
    return n;
}

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// Keeps this bench and every game it starts on the core it runs on now.
void PinToOneCore() {
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof(set), &set) == 0) std::printf("pinned to core %d\n", cpu);
}

// Starts the game with `args`, its output thrown away; the exit status and the child's usage.
bool Spawn(const std::vector<std::string>& args, int& status, rusage& usage) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    return wait4(child, &status, 0, &usage) == child;
}

std::string GameProgram() {
    const char* other = std::getenv("KS_BENCH_GAME");
    return other && *other ? other : KS_GAME_PROGRAM;
}

std::optional<Run> PlayOnce(int level, unsigned long long seed, const std::vector<std::string>& extra) {
    char pattern[] = "/tmp/ks_bench_autoplay_XXXXXX";
    if (!mkdtemp(pattern)) return std::nullopt;
    const fs::path dir = pattern;
    std::vector<std::string> args = {GameProgram(),
                                     "--headless",
                                     "--autoplay",
                                     "--level",
                                     std::to_string(level),
                                     "--seed",
                                     std::to_string(seed),
                                     "--max-seconds",
                                     kMaxGameSeconds,
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--report",
                                     (dir / "report.json").string(),
                                     "--loadout",
                                     "expected"};
    args.insert(args.end(), extra.begin(), extra.end());
    int status = 0;
    rusage usage{};
    std::optional<Run> run;
    if (Spawn(args, status, usage) && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::ifstream in(dir / "report.json");
        const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_object()) {
            run = Run{report.value("result", "none"),
                      report.value("state_hash", "-"),
                      report.value("game_seconds", 0.0),
                      report.value("real_seconds", 0.0),
                      Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                      static_cast<double>(usage.ru_maxrss) / 1024.0};  // kilobytes on Linux
        }
    } else {
        std::fprintf(stderr, "bench: level %d: the game failed (status %d)\n", level, status);
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return run;
}

double Ratio(double game, double real) {
    return real > 0.0 ? game / real : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::vector<std::string> extra;
    if (auto dashes = std::find(words.begin(), words.end(), "--"); dashes != words.end()) {
        extra.assign(dashes + 1, words.end());
        words.erase(dashes, words.end());
    }
    const int runs = !words.empty() ? std::max(1, std::atoi(words[0].c_str())) : 3;
    const unsigned long long seed = words.size() > 1 ? std::strtoull(words[1].c_str(), nullptr, 10) : 1;
    const int levels = CountLevels();
    if (levels == 0) {
        std::fprintf(stderr, "bench: no levels under %s\n", ks::AssetPaths::Resolve("levels").c_str());
        return 1;
    }
    PinToOneCore();
    std::printf("%s, autoplay, seed %llu, fastest of %d runs\n", GameProgram().c_str(), seed, runs);
    std::printf("%-5s %-6s %8s %8s %8s %8s %8s %8s  %s\n", "level", "result", "game s", "real s", "x real",
                "CPU s", "x CPU", "RSS MB", "state hash");
    double slowest = -1.0, slowestCpu = -1.0, largestRss = 0.0;
    int failed = 0;
    for (int level = 0; level < levels; ++level) {
        std::optional<Run> best;
        double rss = 0.0;
        for (int i = 0; i < runs; ++i) {
            std::optional<Run> run = PlayOnce(level, seed, extra);
            if (!run) continue;
            rss = std::max(rss, run->peakRssMb);
            if (!best || run->cpuSeconds < best->cpuSeconds) best = run;
        }
        if (!best) {
            std::printf("%-5d the run failed\n", level);
            ++failed;
            continue;
        }
        const double ratio = Ratio(best->gameSeconds, best->realSeconds);
        const double ratioCpu = Ratio(best->gameSeconds, best->cpuSeconds);
        slowest = slowest < 0.0 ? ratio : std::min(slowest, ratio);
        slowestCpu = slowestCpu < 0.0 ? ratioCpu : std::min(slowestCpu, ratioCpu);
        largestRss = std::max(largestRss, rss);
        std::printf("%-5d %-6s %8.1f %8.3f %7.0fx %8.3f %7.0fx %8.1f  %s\n", level, best->result.c_str(),
                    best->gameSeconds, best->realSeconds, ratio, best->cpuSeconds, ratioCpu, rss,
                    best->hash.c_str());
    }
    if (slowest >= 0.0)
        std::printf(
            "slowest level: %.0fx real time (frames), %.0fx with start-up; largest peak RSS %.1f MB "
            "(goals: %.0fx, %.0f MB)\n",
            slowest, slowestCpu, largestRss, kGoalRatio, kGoalRssMb);
    return failed ? 1 : 0;
}
