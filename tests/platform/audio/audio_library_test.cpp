/*
 * Checks how sound names become files: which extension wins, which names are refused, and that a
 * bad name costs one warning however often it is played. The last two tests leave the fixture and
 * run the null output, once under a whole engine and once on its own, collecting the log lines
 * through their own sink.
 */
#include <algorithm>

#include "AudioFixture.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Engine.h"

namespace ks::test {
namespace {

TEST(AudioLibrary, FindsWavFirstThenOgg) {
    AudioFixture f;
    // This name exists with both extensions, so it fixes the search order; a name without a file
    // gives an empty path.
    EXPECT_EQ(f.audio->library().FindFile("sfx/both").filename(), "both.wav");
    EXPECT_EQ(f.audio->library().FindFile("sfx/only_ogg").filename(), "only_ogg.ogg");
    EXPECT_TRUE(f.audio->library().FindFile("sfx/none").empty());
}

struct NameCase {
    const char* name;
    bool valid;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SoundNames, OnlyPlainRelativePathsAreNames) {
    // The refused cases are an empty name, an absolute path, a ".." step, an empty or "." segment,
    // a backslash and a trailing slash. The check is static and needs no folder.
    EXPECT_EQ(AudioLibrary::IsValidName(GetParam().name), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundNames,
                         ::testing::Values(NameCase{"sfx/shot_pistol", true}, NameCase{"music/menu", true},
                                           NameCase{"coin", true}, NameCase{"", false},
                                           NameCase{"/etc/passwd", false}, NameCase{"../secret", false},
                                           NameCase{"sfx/../../x", false}, NameCase{"sfx//a", false},
                                           NameCase{"sfx/./a", false}, NameCase{"sfx\\a", false},
                                           NameCase{"sfx/", false}));

TEST(AudioLibrary, EachMissingOrBrokenNameWarnsOnceAndLoadsOnce) {
    AudioFixture f;
    // Four of the five plays fail in each round, twelve failures in all, yet four warnings are
    // expected, in the order of the first round.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f.audio->PlaySound("sfx/missing"));
        EXPECT_FALSE(f.audio->PlaySound("sfx/broken"));
        EXPECT_FALSE(f.audio->PlaySound("../sfx/a"));
        EXPECT_FALSE(f.audio->PlayMusic("music/missing"));
        EXPECT_TRUE(f.audio->PlaySound("sfx/a"));
    }
    ASSERT_EQ(f.warnings.size(), 4u);
    EXPECT_NE(f.warnings[0].find("no sound \"sfx/missing\""), std::string::npos) << f.warnings[0];
    EXPECT_NE(f.warnings[1].find("cannot read the sound file"), std::string::npos) << f.warnings[1];
    EXPECT_NE(f.warnings[2].find("\"../sfx/a\" is not a sound name"), std::string::npos) << f.warnings[2];
    EXPECT_NE(f.warnings[3].find("no music \"music/missing\""), std::string::npos) << f.warnings[3];
    EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), "load a.wav"), 1);
    // The file is found but unreadable; the failure is remembered, so rounds two and three do not
    // load it again.
    EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), "load broken.wav"), 1);
}

// Headless runs: the silent output on the game's real audio folder.
TEST(NullAudioOutput, RunsSilentlyWithOneLineAtStart) {
    Trace lines;
    Log::SetQuiet(true);
    Log::SetSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    {
        // The inner scope ends the engine while the sink is still set, so a line logged at
        // shutdown would be caught too.
        Engine engine{std::make_unique<ManualClock>()};
        // With a null output the system runs on the silent one. The folder is the real one, so a
        // missing name would add a warning line and break the final comparison.
        AudioSystem& audio = engine.AddSystem<AudioSystem>(
            nullptr, AudioSettings{std::filesystem::path(KS_SOURCE_DIR) / "assets/audio"});
        EXPECT_FALSE(audio.IsAudible());
        for (int i = 0; i < 50; ++i) {
            EXPECT_TRUE(audio.PlaySound("sfx/shot_pistol", 0.7f));
            audio.PlaySound("sfx/coin");
            engine.Step(1.0f / 60.0f);
        }
        EXPECT_EQ(audio.GetPlayingVoiceCount(), 0);  // silent one-shots end at once
        EXPECT_TRUE(audio.PlayMusic("music/menu"));
        EXPECT_TRUE(audio.IsMusicPlaying());
        audio.SetMusicMuted(true);
        audio.SetSoundVolume(0.2f);
        audio.StopMusic();
        EXPECT_FALSE(audio.IsMusicPlaying());
    }
    Log::SetSink({});
    Log::SetQuiet(false);
    EXPECT_EQ(lines, (Trace{"audio: no device, running silent"}));
}

TEST(NullAudioOutput, GivesItsReasonWhenItHasOne) {
    Trace lines;
    Log::SetQuiet(true);
    Log::SetSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    // The constructor itself logs the line, so the sink can be taken away right after it.
    NullAudioOutput out("no audio device was found");
    Log::SetSink({});
    Log::SetQuiet(false);
    EXPECT_EQ(lines, (Trace{"audio: no device, running silent (no audio device was found)"}));
}

}  // namespace
}  // namespace ks::test
