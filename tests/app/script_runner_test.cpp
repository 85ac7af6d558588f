/*
 * Plays small scripts through a ScriptRunner, first against a bare engine and then inside a
 * headless App, and checks both what runs and how bad input is refused. A script is parsed whole
 * before anything runs, and a failed load returns false with a message that starts from the source
 * name. The playing tests call Advance before each engine Step, so a command acts between two
 * frames and a wait is measured by the steps the test makes. The App tests judge a run from
 * outside, by its exit code and the JSON files it leaves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/core/AppEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

struct BadLine {
    const char* text;
    const char* expected;  // part of the error
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

// The match is on part of the message, so a row can pin the full wording or only the place, as
// "s.txt:1:" does for wait-frames -3.
TEST_P(ScriptErrors, NameTheLine) {
    ScriptRunner r;
    std::string error;
    EXPECT_FALSE(r.LoadText(GetParam().text, "s.txt", error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(BadLine{"wait 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
                      BadLine{"# note\n\nwait\n", "s.txt:3: expected \"wait SECONDS\""},
                      BadLine{"wait soon\n", "s.txt:1: \"soon\" is not a number"},
                      BadLine{"wait-frames -3\n", "s.txt:1:"},
                      BadLine{"quit now\n", "s.txt:1: expected \"quit\""},
                      BadLine{"wait 0x10\n", "s.txt:1: \"0x10\" is not a number"},
                      BadLine{"wait inf\n", "s.txt:1: \"inf\" is not a number"},
                      BadLine{"wait nan\n", "s.txt:1: \"nan\" is not a number"},
                      BadLine{"wait  1\n\nwait +1\n", "s.txt:3: \"+1\""},
                      BadLine{"wait-frames 0.5\n", "s.txt:1: \"0.5\" is not a number of frames"},
                      BadLine{"wait-frames 1e3\n", "s.txt:1: \"1e3\""},
                      BadLine{"wait 1\r\nback\rquit\n", "s.txt:2: the line holds the control byte 0x0d"}));

TEST(ScriptRunner, AZeroByteInALineIsRefused) {
    ScriptRunner r;
    std::string error;
    // The length is given because a std::string built from the bare literal would stop at the zero
    // byte, leaving a valid wait 1.
    EXPECT_FALSE(r.LoadText(std::string("wait 1\0 quit\n", 14), "s.txt", error));
    EXPECT_EQ(error, "s.txt:1: the line holds the control byte 0x00");
}

TEST(ScriptRunner, AByteOrderMarkAndWindowsLineEndsAreFine) {
    Engine engine(std::make_unique<ManualClock>());
    ScriptRunner r;
    std::string error;
    // The last hex escape ends at the w only because w is no hex digit; a script starting with
    // back would lose its first letters to the escape.
    ASSERT_TRUE(r.LoadText("\xEF\xBB\xBFwait-frames 2\r\nquit\r\n", "s.txt", error)) << error;
    for (int frame = 0; frame < 10 && !engine.quitRequested(); ++frame) {
        ASSERT_TRUE(r.Advance(engine)) << r.error();
        // No step follows the quit, so frameCount stays at the 2 frames waited for.
        if (!engine.quitRequested()) engine.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.time().frameCount, 2);
}

TEST(ScriptRunner, OversizedScriptsLinesAndWordsAreRefusedWithAShortMessage) {
    ScriptRunner r;
    std::string error;
    // With 10 MiB and no line end this breaks the line limit as well, so the message also shows
    // that the size is checked first.
    const std::string hugeWord(10u << 20, 'x');
    EXPECT_FALSE(r.LoadText(hugeWord, "big.txt", error));
    EXPECT_EQ(error, "big.txt: the script is larger than 1 MiB");
    EXPECT_FALSE(r.LoadText("wait 1\n" + std::string(5000, 'y') + "\n", "long.txt", error));
    EXPECT_EQ(error, "long.txt:2: the line is longer than 4096 bytes");
    // 4000 bytes fit the 4096 byte line limit, so this one gets as far as the command lookup; the
    // size bound below then proves the word is cut short in the message.
    EXPECT_FALSE(r.LoadText(std::string(4000, 'z') + "\n", "word.txt", error));
    EXPECT_EQ(error.rfind("word.txt:1: unknown command \"zzz", 0), 0u) << error;
    EXPECT_LT(error.size(), 100u);
    // A refused script leaves nothing to run.
    EXPECT_TRUE(r.finished());
}

TEST(ScriptRunner, FilesThatAreNoScriptsAreRefused) {
    ScriptRunner r;
    std::string error;
    const std::string folder = ::testing::TempDir();
    EXPECT_FALSE(r.LoadFile(folder, error));
    EXPECT_NE(error.find("is a folder, not a script"), std::string::npos) << error;
    // An endless device is read only up to the bound.
    EXPECT_FALSE(r.LoadFile("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: the script is larger than 1 MiB");
    EXPECT_FALSE(r.LoadFile(folder + "/no-such-script.txt", error));
    EXPECT_NE(error.find("cannot open the script"), std::string::npos) << error;
}

TEST(ScriptRunner, WaitsBackAndQuitInOrder) {
    Engine engine(std::make_unique<ManualClock>());
    int backs = 0;
    engine.events().Register<BackKeyPressed>([&](const BackKeyPressed&) { ++backs; });
    ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.LoadText("wait-frames 3\nback # comment\nwait 0.5\nback\nquit\n", "s", error)) << error;
    int frames = 0;
    while (!engine.quitRequested() && frames < 200) {
        ASSERT_TRUE(r.Advance(engine));
        if (engine.quitRequested()) break;
        // Three steps are done here and the fourth Advance has just run: it ends the wait and
        // sends the first back in the same call, before the next step.
        if (frames == 3) {
            EXPECT_EQ(backs, 1);
        }
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(frames, 33);  // 3 frames, then half a second of 1/60 s frames
    EXPECT_TRUE(r.finished());
}

TEST(ScriptRunner, FailingCommandStopsWithLineNumber) {
    Engine engine(std::make_unique<ManualClock>());
    ScriptRunner r;
    // The handler gives only the reason; the runner puts the source, line and command name in
    // front of it.
    r.RegisterCommand("fail", {0, 0, "fail", [](ScriptRunner::Step& s) {
                                   s.error = "element hidden";
                                   return ScriptRunner::Status::Failed;
                               }});
    std::string error;
    // A wait of 0 frames holds nothing up, so the very first Advance reaches the failing line, and
    // the quit after it must not run.
    ASSERT_TRUE(r.LoadText("wait-frames 0\nfail\nquit\n", "play.txt", error));
    EXPECT_FALSE(r.Advance(engine));
    EXPECT_EQ(r.error(), "play.txt:2: fail: element hidden");
    EXPECT_FALSE(engine.quitRequested());
}

// A folder for one test, removed with the object. Create it inside a running test, since
// current_test_info() is null elsewhere.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() /
               ("ks_app_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that was killed before its destructor may have left under the same
        // name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(AppHeadless, RunsFramesWritesReportAndDump) {
    Log::SetQuiet(true);
    TempDir dir;
    const auto script = dir.path / "s.txt";
    // The temporary stream closes at the end of the statement, so the script is on disk before the
    // App opens it. It has no quit: the 120 frame limit ends the run.
    std::ofstream(script) << "wait-frames 10\ndump " << (dir.path / "state.json").string() << "\n";
    AppOptions o;
    o.headless = true;
    o.frames = 120;
    o.seed = 7;
    o.scene = "WorldDemo";  // a level would report its own play time as game_seconds
    o.dataDir = (dir.path / "data").string();
    o.reportPath = (dir.path / "r.json").string();
    o.scriptPath = script.string();
    {
        App app(o);
        EXPECT_EQ(app.Run(), 0);
    }
    auto report = nlohmann::json::parse(std::ifstream(dir.path / "r.json"));
    EXPECT_EQ(report["frames"], 120);
    EXPECT_EQ(report["seed"], 7);
    // 120 frames make 2.0 seconds at 1/60 s a frame.
    EXPECT_NEAR(report["game_seconds"].get<double>(), 2.0, 1e-3);
    EXPECT_TRUE(report.contains("real_seconds"));
    auto state = nlohmann::json::parse(std::ifstream(dir.path / "state.json"));
    EXPECT_EQ(state["frame"], 10);
    EXPECT_TRUE(state["objects"].is_array());
    Log::SetQuiet(false);
}

TEST(AppHeadless, RefusesToRunWithoutAnEndOrWithABadScript) {
    Log::SetQuiet(true);
    TempDir dir;
    AppOptions o;
    o.headless = true;
    o.dataDir = (dir.path / "data").string();
    // Neither a frame count nor a script is set, so a headless run would have no end.
    EXPECT_EQ(App(o).Run(), 2);
    std::ofstream(dir.path / "bad.txt") << "wait 1\nfly\n";
    o.scriptPath = (dir.path / "bad.txt").string();
    EXPECT_EQ(App(o).Run(), 2);
    // With the script gone and a frame count set, the unknown scene is the only thing left to
    // refuse.
    o.scriptPath.clear();
    o.frames = 1;
    o.scene = "NoSuchScene";
    EXPECT_EQ(App(o).Run(), 2);
    Log::SetQuiet(false);
}

TEST(AppHeadless, SecondGameOnTheSameDataFolderSaysSoAndExits) {
    Log::SetQuiet(true);
    TempDir dir;
    const std::string data = (dir.path / "data").string();
    // Held open in this same process, which is enough for the App below to find the folder taken.
    Settings::OpenResult holder = Settings::Open(data);  // the first game
    ASSERT_TRUE(holder.store);
    holder.store->SetInt("keyDataUserCOIN", 250);
    AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.dataDir = data;
    EXPECT_EQ(App(o).Run(), 3);
    EXPECT_EQ(holder.store->GetInt("keyDataUserCOIN"), 250);
    holder.store.reset();
    EXPECT_EQ(App(o).Run(), 0);  // free again once the first game is gone
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace ks
