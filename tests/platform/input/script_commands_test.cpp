/*
 * Runs the script commands for taps and drags against a real engine and checks their result, their
 * error text and the receiver calls they cause. A command is called again and again with the same
 * arguments: the first call starts the gesture, and later calls report Waiting until it has been
 * delivered. RunToEnd plays the script runner's part, while the bad-argument table makes a single
 * first call and expects it to fail.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "platform/input/InputScriptCommands.h"

namespace ks::test {
namespace {

using Args = std::vector<std::string>;
using Command = ScriptInputResult (*)(Engine&, const Args&, bool, std::string&);

// Calls a command the way the script runner does: once with first = true, then once a frame until done.
struct CommandRun {
    ScriptInputResult result = ScriptInputResult::Waiting;
    std::string error;
    int frames = 0;
};
CommandRun RunToEnd(InputFixture& f, Command command, const Args& args) {
    CommandRun run;
    // The limit of 100 frames makes a command that never finishes end the loop with Waiting, so
    // the test fails instead of hanging.
    for (bool first = true; run.frames < 100; first = false) {
        run.result = command(*f.engine, args, first, run.error);
        // Checked before the frame runs, so frames counts just those the command had to wait for.
        if (run.result != ScriptInputResult::Waiting) break;
        f.Frame();
        ++run.frames;
    }
    return run;
}

TEST(InputScriptCommands, TapScreenWaitsUntilTheTapIsDelivered) {
    InputFixture f;
    Trace trace;
    RecordingReceiver r("r", trace);
    f.input->AddReceiver(r, 0);
    CommandRun run = RunToEnd(f, RunTapScreenCommand, {"540", "1200.5"});
    EXPECT_EQ(run.result, ScriptInputResult::Done) << run.error;
    // One frame for the down and one for the up; the third call then finds the tap delivered.
    EXPECT_EQ(run.frames, 2);
    EXPECT_EQ(trace, (Trace{"r.down(540,1201)", "r.up(540,1201)", "r.click(540,1201)"}));
}

TEST(InputScriptCommands, DragTakesItsFramesAndEndsWithTheRelease) {
    InputFixture f;
    Trace trace;
    RecordingReceiver r("r", trace);
    f.input->AddReceiver(r, 0);
    // The last argument is the number of moves: two moves over 400 units stop at y = 300 and y =
    // 500.
    CommandRun run = RunToEnd(f, RunDragCommand, {"100", "100", "100", "500", "2"});
    EXPECT_EQ(run.result, ScriptInputResult::Done) << run.error;
    EXPECT_EQ(run.frames, 4);  // down, two moves, up
    EXPECT_EQ(trace, (Trace{"r.down(100,100)", "r.begin(100,300)", "r.drag(100,300)", "r.drag(100,500)",
                            "r.up(100,500)", "r.end(100,500)"}));
}

struct BadArgsCase {
    const char* name;
    Command command;
    Args args;
    // Matched as a part of the message, so the rest of the wording is free to change.
    const char* errorPart;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const BadArgsCase& c, std::ostream* os) {
    *os << c.name;
}

class BadScriptArgs : public ::testing::TestWithParam<BadArgsCase> {};

TEST_P(BadScriptArgs, FailWithAMessageAndInjectNothing) {
    InputFixture f;
    std::string error;
    EXPECT_EQ(GetParam().command(*f.engine, GetParam().args, true, error), ScriptInputResult::Failed);
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    // A command has to check its arguments before it injects, or a failed call would leave a
    // gesture in the queue.
    EXPECT_FALSE(f.input->IsInjecting());
}

// The whole argument must be a finite number, so "10px" and "nan" fail as "ten" does. 1081 is one
// unit past the right edge of the canvas. The frame count must be a whole number of at least 1.
INSTANTIATE_TEST_SUITE_P(
    Input, BadScriptArgs,
    ::testing::Values(BadArgsCase{"TapWord", RunTapScreenCommand, {"ten", "20"}, "\"ten\" is not a number"},
                      BadArgsCase{"TapTrailingText", RunTapScreenCommand, {"10px", "20"}, "\"10px\""},
                      BadArgsCase{"TapNaN", RunTapScreenCommand, {"nan", "20"}, "\"nan\""},
                      BadArgsCase{"TapOffScreen", RunTapScreenCommand, {"1081", "20"}, "off the 1080 x 1920"},
                      BadArgsCase{"TapNegative", RunTapScreenCommand, {"10", "-1"}, "off the"},
                      BadArgsCase{"TapOneArg", RunTapScreenCommand, {"10"}, "tap-screen X Y"},
                      BadArgsCase{"DragThreeArgs", RunDragCommand, {"1", "2", "3"}, "drag X1 Y1 X2 Y2"},
                      BadArgsCase{"DragZeroFrames", RunDragCommand, {"1", "2", "3", "4", "0"}, "FRAMES"},
                      BadArgsCase{
                          "DragFractionalFrames", RunDragCommand, {"1", "2", "3", "4", "2.5"}, "FRAMES"},
                      BadArgsCase{"DragEndOffScreen", RunDragCommand, {"1", "2", "3", "4000"}, "off the"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptCommands, ARunWithoutAnInputSystemFailsClearly) {
    // Built by hand without adding an input system, so the command has nothing to inject into and
    // must report that.
    Engine engine{std::make_unique<ManualClock>()};
    std::string error;
    EXPECT_EQ(RunScreenTap(engine, {5, 5}, true, error), ScriptInputResult::Failed);
    EXPECT_EQ(error, "this run has no input system");
}

}  // namespace
}  // namespace ks::test
