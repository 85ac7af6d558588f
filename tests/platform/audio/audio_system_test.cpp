/*
 * Checks how AudioSystem turns plays, volumes and mutes into calls on its output, by comparing the
 * fixture's trace with expected lines. VoiceLimits runs scripts against small voice budgets to fix
 * which voice is stopped or which play is dropped; the single tests cover the output's own limit,
 * volume, mute, pause and stop. Voice numbers count started voices from 1, so a dropped play uses
 * up no number.
 */
#include <cmath>

#include "AudioFixture.h"

namespace ks::test {
namespace {

// A script of plays against a small voice budget: "+name volume" plays, "-vN" ends voice N by itself.
struct VoiceCase {
    const char* name;
    // maxVoices limits the whole mix, perSound the voices of one sound; both follow the folder in
    // AudioSettings.
    int maxVoices, perSound;
    std::vector<std::string> steps;
    Trace expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const VoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class VoiceLimits : public ::testing::TestWithParam<VoiceCase> {};

TEST_P(VoiceLimits, StealOrDropAsDocumented) {
    const VoiceCase& c = GetParam();
    AudioFixture f({{}, c.maxVoices, c.perSound});
    for (const std::string& s : c.steps) {
        if (s[0] == '-') {
            // Skips the two characters "-v". Finish tells the system nothing, so it has to learn
            // from the output that the voice has ended.
            f.output->Finish(std::stoi(s.substr(2)));
            continue;
        }
        const size_t space = s.find(' ');
        // "+sfx/a 0.5" has its space at index 6, so the name is the 5 characters after the plus
        // and the volume is 0.5.
        f.audio->PlaySound(s.substr(1, space - 1), std::stof(s.substr(space + 1)));
    }
    EXPECT_EQ(f.Plays(), c.expected);
}

// The per-sound limit goes by age: the third "a" stops v1 although v2 is quieter. The full mix
// goes by volume: 0.5 replaces the 0.3 voice, while 0.2 against 0.8 and 0.7 is dropped without a
// stop. Once v1 and v2 have ended by themselves, new plays start with no stop line, even one at
// 0.1. A volume of 7 plays as 1.00, and -1 or 0 starts no voice.
INSTANTIATE_TEST_SUITE_P(
    Audio, VoiceLimits,
    ::testing::Values(
        VoiceCase{"SameSoundStealsItsOldest",
                  8,
                  2,
                  {"+sfx/a 1", "+sfx/a 0.5", "+sfx/b 1", "+sfx/a 1"},
                  {"start v1 a.wav 1.00", "start v2 a.wav 0.50", "start v3 b.wav 1.00", "stop v1",
                   "start v4 a.wav 1.00"}},
        VoiceCase{"FullMixStealsTheQuietest",
                  3,
                  4,
                  {"+sfx/a 0.9", "+sfx/b 0.3", "+sfx/c 0.6", "+sfx/a 0.5"},
                  {"start v1 a.wav 0.90", "start v2 b.wav 0.30", "start v3 c.wav 0.60", "stop v2",
                   "start v4 a.wav 0.50"}},
        VoiceCase{"QuietestTieStealsTheOldest",
                  2,
                  4,
                  {"+sfx/a 0.5", "+sfx/b 0.5", "+sfx/c 0.5"},
                  {"start v1 a.wav 0.50", "start v2 b.wav 0.50", "stop v1", "start v3 c.wav 0.50"}},
        VoiceCase{"SoundQuieterThanAllIsDropped",
                  2,
                  4,
                  {"+sfx/a 0.8", "+sfx/b 0.7", "+sfx/c 0.2"},
                  {"start v1 a.wav 0.80", "start v2 b.wav 0.70"}},
        VoiceCase{
            "FinishedVoicesFreeTheirPlace",
            2,
            1,
            {"+sfx/a 1", "+sfx/b 1", "-v1", "+sfx/a 1", "-v2", "+sfx/c 0.1"},
            {"start v1 a.wav 1.00", "start v2 b.wav 1.00", "start v3 a.wav 1.00", "start v4 c.wav 0.10"}},
        VoiceCase{"VolumeIsClamped", 4, 4, {"+sfx/a 7", "+sfx/b -1", "+sfx/c 0"}, {"start v1 a.wav 1.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSystem, TheOutputsOwnVoiceLimitAlsoCounts) {
    // The settings allow 16 voices but the output only 1, and the smaller number holds: the play
    // at 0.60 stops the one at 0.40.
    AudioFixture f({{}, 16, 4}, 1);
    f.audio->PlaySound("sfx/a", 0.4f);
    f.audio->PlaySound("sfx/b", 0.6f);
    EXPECT_EQ(f.Plays(), (Trace{"start v1 a.wav 0.40", "stop v1", "start v2 b.wav 0.60"}));
}

TEST(AudioSystem, SoundVolumeAndMuteScalePlayingAndNewVoices) {
    AudioFixture f;
    f.audio->SetSoundVolume(0.5f);
    f.audio->PlaySound("sfx/a", 0.8f);
    f.audio->SetSoundsMuted(true);
    EXPECT_FALSE(f.audio->PlaySound("sfx/b"));  // nothing new starts while muted
    f.audio->SetSoundVolume(1.0f);              // remembered, still silent
    f.audio->SetSoundsMuted(false);
    f.audio->SetSoundVolume(std::nanf(""));  // ignored
    f.audio->SetSoundVolume(3.0f);           // clamped to 1
    // The start is 0.8 times 0.5. Then come the mute at 0.00, the volume set while muted at 0.00,
    // the unmute at 0.80 and the clamped 3.0 at 0.80; the NaN call adds no line.
    EXPECT_EQ(f.Plays(), (Trace{"start v1 a.wav 0.40", "volume v1 0.00", "volume v1 0.00", "volume v1 0.80",
                                "volume v1 0.80"}));
    EXPECT_FLOAT_EQ(f.audio->GetSoundVolume(), 1.0f);
    EXPECT_EQ(f.warnings.size(), 1u);
}

TEST(AudioSystem, MusicHasItsOwnVolumeAndMute) {
    AudioFixture f;
    f.audio->SetMusicVolume(0.8f);
    f.audio->SetSoundsMuted(true);  // does not touch the music
    EXPECT_TRUE(f.audio->PlayMusic("music/menu"));
    f.audio->SetMusicMuted(true);
    EXPECT_TRUE(f.audio->IsMusicPlaying());  // muted music goes on, unheard
    f.audio->SetMusicVolume(-2.0f);
    // Unmuting still gives 0.00, because -2 was clamped to 0 while muted.
    f.audio->SetMusicMuted(false);
    f.audio->SetMusicVolume(0.3f);
    EXPECT_EQ(f.Plays(), (Trace{"music volume 0.80", "music menu.wav loop 0.80", "music volume 0.00",
                                "music volume 0.00", "music volume 0.00", "music volume 0.30"}));
}

TEST(AudioSystem, MusicStartsPausesResumesAndStops) {
    AudioFixture f;
    EXPECT_TRUE(f.audio->PlayMusic("music/play", false));
    EXPECT_EQ(f.audio->GetMusicName(), "music/play");
    f.audio->PauseMusic();
    // The second pause does not reach the output: the trace has one "music pause".
    f.audio->PauseMusic();
    // RecordingOutput still reports its music as playing here, so the answer depends on the
    // system's own knowledge of the pause.
    EXPECT_FALSE(f.audio->IsMusicPlaying());
    f.audio->ResumeMusic();
    EXPECT_TRUE(f.audio->IsMusicPlaying());
    EXPECT_FALSE(f.audio->PlayMusic("music/missing"));  // keeps what plays
    EXPECT_EQ(f.audio->GetMusicName(), "music/play");
    f.audio->StopMusic();
    EXPECT_FALSE(f.audio->IsMusicPlaying());
    EXPECT_EQ(f.audio->GetMusicName(), "");
    EXPECT_EQ(f.Plays(), (Trace{"music play.ogg once 1.00", "music pause", "music resume", "music stop"}));
}

TEST(AudioSystem, StopAllSoundsStopsEveryVoice) {
    AudioFixture f;
    f.audio->PlaySound("sfx/a");
    f.audio->PlaySound("sfx/b");
    f.audio->StopAllSounds();
    EXPECT_EQ(f.audio->GetPlayingVoiceCount(), 0);
    EXPECT_EQ(f.Plays(), (Trace{"start v1 a.wav 1.00", "start v2 b.wav 1.00", "stop v1", "stop v2"}));
}

}  // namespace
}  // namespace ks::test
