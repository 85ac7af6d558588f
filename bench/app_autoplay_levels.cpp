// The bot plays every shipped level headless, the way `korvane --headless --autoplay --level N` does,
// start-up included (settings store, templates, scene build). Each run is a child process, so every
// level starts as fresh as the game does; the CPU time is the child's own.
//
//   bench_app_autoplay_levels [RUNS] [SEED]
//
// Prints per level the frames, the CPU seconds of the best of RUNS runs (default 3), frames per CPU
// second and the speed-up over real time (a frame stands for 1/60 s).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxGameSeconds = 600.0;

struct Run {
    double cpuSeconds = 0.0;
    int64_t frames = 0;
    std::string result;
};

int CountLevels() {
    const fs::path dir = ks::AssetPaths::Resolve("levels");
    int n = 0;
    while (fs::exists(dir / ("level_" + std::to_string(n) + ".tmj"))) ++n;
    return n;
}

double CpuSeconds(const rusage& u) {
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

// The child: one headless game, as the command line would make it.
[[noreturn]] void PlayInChild(int level, uint64_t seed, const fs::path& dir) {
    ks::Log::SetQuiet(true);
    ks::AppOptions options;
    options.headless = true;
    options.autoplay = true;
    options.expectedLoadout = true;
    options.level = level;
    options.seed = seed;
    options.maxSeconds = kMaxGameSeconds;
    options.dataDir = (dir / "data").string();
    options.reportPath = (dir / "report.json").string();
    int code = 1;
    {
        ks::App app(std::move(options));
        code = app.Run();
    }
    std::fflush(nullptr);
    _exit(code);
}

std::optional<Run> PlayOnce(int level, uint64_t seed) {
    char pattern[] = "/tmp/ks_bench_autoplay_XXXXXX";
    if (!mkdtemp(pattern)) return std::nullopt;
    const fs::path dir = pattern;
    std::fflush(nullptr);  // the child must not print the parent's buffered lines again
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) PlayInChild(level, seed, dir);
    int status = 0;
    rusage usage{};
    std::optional<Run> run;
    if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::ifstream in(dir / "report.json");
        const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_object()) {
            run = Run{CpuSeconds(usage), report.value("frames", int64_t{0}), report.value("result", "none")};
        }
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int levels = CountLevels();
    if (levels == 0) {
        std::fprintf(stderr, "bench: no levels under %s\n", ks::AssetPaths::Resolve("levels").c_str());
        return 1;
    }
    std::printf("autoplay, seed %llu, best of %d runs, start-up included\n",
                static_cast<unsigned long long>(seed), runs);
    std::printf("%-6s %-6s %8s %9s %12s %10s\n", "level", "result", "frames", "CPU s", "frames/CPU s",
                "x real");
    double worst = -1.0;
    int failed = 0;
    for (int level = 0; level < levels; ++level) {
        std::optional<Run> best;
        for (int i = 0; i < runs; ++i) {
            std::optional<Run> run = PlayOnce(level, seed);
            if (run && (!best || run->cpuSeconds < best->cpuSeconds)) best = run;
        }
        if (!best || best->cpuSeconds <= 0.0) {
            std::printf("%-6d the run failed\n", level);
            ++failed;
            continue;
        }
        const double perSecond = static_cast<double>(best->frames) / best->cpuSeconds;
        const double ratio = perSecond * kFrameSeconds;
        worst = worst < 0.0 ? ratio : std::min(worst, ratio);
        std::printf("%-6d %-6s %8lld %9.3f %12.0f %9.0fx\n", level, best->result.c_str(),
                    static_cast<long long>(best->frames), best->cpuSeconds, perSecond, ratio);
    }
    if (worst >= 0.0) std::printf("slowest level: %.0fx real time (goal 1000x, aim 2000x)\n", worst);
    return failed ? 1 : 0;
}
