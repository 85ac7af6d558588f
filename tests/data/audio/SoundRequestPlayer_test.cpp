/*
 * Checks that a SoundRequest posted on the engine's event bus starts the clip its name stands for,
 * and that the parser of the sound table drops a faulty entry without losing its neighbours. In
 * the fixture, Post delivers the event at once, the player picks a clip, and the recording output
 * notes the start, so Started() can be read straight after without stepping. Steps matter because
 * the limit on repeats is counted in frames. The parser test uses no engine and works on JSON text
 * alone.
 */
#include "data/audio/SoundRequestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/audio/AudioAssistantData.h"
#include "platform/audio/AudioFixture.h"
#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"

namespace {

const std::filesystem::path kAudio = std::filesystem::path(KS_SOURCE_DIR) / "assets/audio";

// A scene with the real sound table, on an audio system whose output records what starts.
class SoundRequests : public ::testing::Test {
protected:
    SoundRequests() : engine(std::make_unique<ks::ManualClock>(), 5) {
        ks::AudioSettings settings;
        settings.folder = kAudio;
        auto out = std::make_unique<ks::test::RecordingOutput>(trace);
        output = out.get();
        engine.AddSystem<ks::AudioSystem>(std::move(out), settings);
        player = SoundRequestPlayer::Create(engine.scene(), kAudio);
        engine.Step(0.02f);
    }
    void Post(const std::string& name) { engine.events().Trigger(ks::SoundRequest{name, {}, false}); }
    // The files of the voices started since the last call.
    std::vector<std::string> Started() {
        std::vector<std::string> files;
        for (const std::string& line : trace) {
            // "start v3 shot_rifle.wav 1.00"
            std::istringstream words(line);
            std::string verb, voice, file;
            words >> verb >> voice >> file;
            if (verb == "start") files.push_back(file);
        }
        trace.clear();
        return files;
    }

    // Filled by the output the engine owns; being declared before engine, it is destroyed after
    // it.
    ks::test::Trace trace;
    ks::test::RecordingOutput* output = nullptr;
    ks::Engine engine;
    SoundRequestPlayer* player = nullptr;
};

TEST_F(SoundRequests, EachNameTheGamePostsPlaysItsClipFromTheTable) {
    const std::pair<const char*, std::vector<std::string>> table[] = {
        {"LETS_GO", {"lets_go.wav"}},
        {"BOX_EXPLOSION", {"explosion_small.wav"}},
        {"GUN_AK47", {"shot_rifle.wav"}},
        {"GUN_UPS", {"shot_pistol.wav"}},
        {"sfx/ui_touch", {"ui_touch.wav"}},  // a clip asked for by its own name
        {"", {}},
        {"GUN_LASER", {}},  // no such clip: the audio system warns once and plays nothing
    };
    // The unknown GUN_LASER row makes the audio system log a warning, which is expected here.
    ks::Log::SetQuiet(true);
    for (const auto& [name, files] : table) {
        SCOPED_TRACE(name);
        Post(name);
        EXPECT_EQ(Started(), files);
        engine.Step(0.02f);
    }
    ks::Log::SetQuiet(false);
}

// If the first request lands in frame N, the repeats in N and N+2 are dropped and the one in N+3
// plays. The dropped request in N+2 does not start the wait again, and each name has its own
// count, so LETS_GO sounds beside the rifle.
TEST_F(SoundRequests, ANameSoundsOnceInThreeFramesHoweverOftenItIsAsked) {
    for (int i = 0; i < 3; ++i) Post("GUN_AK47");
    Post("LETS_GO");
    EXPECT_EQ(Started(), (std::vector<std::string>{"shot_rifle.wav", "lets_go.wav"}));
    engine.Step(0.02f);
    engine.Step(0.02f);
    Post("GUN_AK47");
    EXPECT_TRUE(Started().empty());
    engine.Step(0.02f);
    Post("GUN_AK47");
    EXPECT_EQ(Started(), (std::vector<std::string>{"shot_rifle.wav"}));
}

TEST_F(SoundRequests, ANameWithSeveralClipsPlaysOneOfThemAtRandom) {
    std::vector<std::string> heard;
    for (int i = 0; i < 30; ++i) {
        Post("ENEMY_DIE");
        for (const std::string& f : Started()) heard.push_back(f);
        // Three frames carry each round past the repeat limit; otherwise the next request would be
        // dropped.
        for (int k = 0; k < 3; ++k) engine.Step(0.02f);
    }
    ASSERT_FALSE(heard.empty());
    for (const std::string& f : heard) EXPECT_TRUE(f == "enemy_die_0.wav" || f == "enemy_die_1.wav") << f;
    // Were the two clips equally likely, 30 draws would miss one of them about once in 537 million
    // runs.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "enemy_die_0.wav"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "enemy_die_1.wav"), heard.end());
}

TEST_F(SoundRequests, AfterTheSceneDropsThePlayerNothingListensAnyMore) {
    engine.scene().Destroy(&player->gameObject());
    engine.Step(0.02f);
    Post("LETS_GO");
    EXPECT_TRUE(Started().empty());
}

// One faulty table: what names the case, text is the JSON with @ marking where a good entry goes,
// and field is the path the parser must report.
struct BadTable {
    const char* what;
    const char* text;
    const char* field;
};

TEST(AudioAssistantDataTest, EachFaultIsReportedWithItsFieldAndTheGoodEntriesStay) {
    const char* good = R"({"name": "WIN", "clips": ["sfx/win"]})";
    const BadTable cases[] = {
        {"not JSON", "{", ""},
        {"sounds not a list", R"({"sounds": 3})", "sounds"},
        {"unknown sound", R"({"sounds": [{"name": "GUN_LASER", "clips": ["sfx/x"]}, @]})", "sounds[0].name"},
        {"NONE is no sound", R"({"sounds": [{"name": "NONE", "clips": ["sfx/x"]}, @]})", "sounds[0].name"},
        {"clips not a list", R"({"sounds": [{"name": "LOSE", "clips": "sfx/lose"}, @]})", "sounds[0].clips"},
        {"clip climbing out", R"({"sounds": [{"name": "LOSE", "clips": ["../../etc/x"]}, @]})",
         "sounds[0].clips[0]"},
        {"absolute clip", R"({"sounds": [{"name": "LOSE", "clips": ["/tmp/x"]}, @]})", "sounds[0].clips[0]"},
        {"unknown music", R"({"sounds": [@], "tracks": [{"name": "Boss", "track": "music/boss"}]})",
         "tracks[0].name"},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        // Cases without @ hold no good entry and are parsed as they stand; replace touches just
        // the first mark, so a text may carry one at most.
        if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, good);
        std::vector<AudioDataProblem> problems;
        const AudioAssistantData data = AudioAssistantData::Parse(text, problems);
        // Exactly one problem shows that the good entry beside the fault was accepted; the
        // assertion also guards the read of problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].field, c.field);
        if (text.find("WIN") != std::string::npos) {
            ASSERT_NE(data.GetSoundByName(NameSound::WIN), nullptr);
            EXPECT_EQ(data.GetSoundByName(NameSound::WIN)->clips, std::vector<std::string>{"sfx/win"});
        }
    }
}

}  // namespace
