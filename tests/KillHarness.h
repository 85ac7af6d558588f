#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <functional>
#include <random>
#include <string>

namespace ks::test {

// How often and how late a writer is killed.
struct KillPlan {
    int kills = 60;
    int maxDelayMicros = 25000;
    unsigned seed = 20240611;
};

inline void SleepMicros(int micros) {
    timespec pause{micros / 1000000, static_cast<long>(micros % 1000000) * 1000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

// The last number the child sent down `report` before it died; 0 when it sent none.
inline int LastReported(int report) {
    int last = 0;
    int value = 0;
    while (read(report, &value, sizeof value) == sizeof value) last = value;
    return last;
}

// Sends one progress number to the parent; a child that cannot report stops with exit code 4.
inline void Report(int report, int value) {
    if (write(report, &value, sizeof value) != sizeof value) _exit(4);
}

// Kills a writer with SIGKILL again and again. Each round forks a child that runs `writer(report)`
// (it must never return: it writes and reports its progress with Report until it is killed), kills
// it after a random delay, and hands the last reported number to `check`, which opens the store and
// asserts what must hold after a kill. Stops at the first fatal failure.
inline void RunKillLoop(const KillPlan& plan, const std::function<void(int report)>& writer,
                        const std::function<void(int reported)>& check) {
    std::mt19937 random(plan.seed);
    std::uniform_int_distribution<int> delay(0, plan.maxDelayMicros);
    for (int kill = 0; kill < plan.kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            writer(report[1]);
            _exit(5);  // a writer that returned
        }
        close(report[1]);
        SleepMicros(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with exit code " << WEXITSTATUS(status);
        const int reported = LastReported(report[0]);
        close(report[0]);
        check(reported);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace ks::test
