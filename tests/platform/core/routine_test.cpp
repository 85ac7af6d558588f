/*
 * Checks coroutine routines that a behaviour starts and the engine resumes frame by frame. A
 * routine runs at once up to its first wait, and later frames, stepped by hand at 0.1 seconds
 * each, carry it on. The routines write to a log, so the tests can compare what ran, in which
 * order and after how many frames. Stopping is covered through disabling, destroying and a call
 * from inside the routine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace ks {
namespace {

// Logs into a vector owned by the test, so the log outlives a destroyed runner.
class Runner : public Behaviour {
public:
    explicit Runner(std::vector<std::string>& sink) : log(sink) {}
    std::vector<std::string>& log;

    Routine GameWait(double s) {
        co_await WaitForSeconds{s};
        log.push_back("game");
    }
    Routine RealWait(double s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await NextFrame{};
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-begin");
        // Waits until the child routine has finished; its entries therefore fall between the
        // parent's two.
        co_await Child();
        log.push_back("parent-end");
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame{};
        StopAllRoutines();
        log.push_back("after-stop-call");  // the routine runs on until it next waits
        co_await NextFrame{};
        log.push_back("never");
    }
};

struct RoutineFixture : ::testing::Test {
    // Members are initialised in declaration order, and the runner's initialiser uses both the
    // engine and the log, so it has to stay last.
    Engine engine{std::make_unique<ManualClock>()};
    std::vector<std::string> log;
    Runner* runner = engine.scene().CreateObject("runner")->AddComponent<Runner>(log);
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }
};

TEST_F(RoutineFixture, PauseFreezesGameWaitsButNotRealWaits) {
    runner->StartRoutine(runner->GameWait(0.5));
    runner->StartRoutine(runner->RealWait(0.5));
    engine.SetTimeScale(0.0f);
    // Ten frames are 1 second of real time and, at scale 0, no game time, so of the two 0.5 second
    // waits just the real one ends.
    Frames(10);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real"}));
    engine.SetTimeScale(1.0f);
    // Game time reaches 0.4 here and 0.6 after the next two frames, so the checks lie on either
    // side of 0.5 and do not depend on rounding.
    Frames(4);
    EXPECT_EQ(runner->log.size(), 1u);
    Frames(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineFixture, ChildRoutineResumesParentInTheSameFrame) {
    runner->StartRoutine(runner->Parent());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    Frames(1);  // started before the first frame: that frame counts as the one it suspended in
    EXPECT_EQ(runner->log.size(), 2u);
    // One frame is enough for both endings: the child's end resumes the parent without waiting for
    // another frame.
    Frames(1);
    EXPECT_EQ(runner->log,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, DisablingOrDestroyingStopsRoutines) {
    runner->StartRoutine(runner->GameWait(0.2));
    runner->SetEnabled(false);
    // Five frames are 0.5 seconds, well past the 0.2 second wait, so an empty log means the
    // routine was stopped and not just late.
    Frames(5);
    EXPECT_TRUE(runner->log.empty());
    runner->SetEnabled(true);
    runner->StartRoutine(runner->GameWait(0.2));
    engine.scene().Destroy(&runner->gameObject());
    Frames(5);
    // Reads the fixture's own vector, because the runner has been destroyed along with its object.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineFixture, StoppingFromInsideIsSafe) {
    runner->StartRoutine(runner->StopsItself());
    // The second frame resumes the routine and reaches the stop call; the third would log "never"
    // if the routine were still scheduled.
    Frames(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"before", "after-stop-call"}));
}

TEST_F(RoutineFixture, InvokeRunsOnceAfterGameTime) {
    int calls = 0;
    runner->Invoke([&] { ++calls; }, 0.25f);
    // 0.2 seconds is short of 0.25 and the third frame makes 0.3, so the call comes in the first
    // frame past the delay.
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineFixture, WaitUntilAndAsyncOperation) {
    auto op = std::make_shared<AsyncOperation>();
    struct Waiter : Behaviour {
        bool done = false;
        // Taken by value so that the coroutine's frame holds its own share of the operation while
        // it is suspended.
        Routine Wait(std::shared_ptr<AsyncOperation> o) {
            co_await WaitFor(o);
            done = true;
        }
    };
    auto* w = engine.scene().CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(op));
    Frames(3);
    EXPECT_FALSE(w->done);
    op->isDone = true;
    Frames(1);
    EXPECT_TRUE(w->done);
}

}  // namespace
}  // namespace ks
