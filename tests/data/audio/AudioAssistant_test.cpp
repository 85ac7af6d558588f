/*
 * Runs AudioAssistant on a real engine whose audio output records its orders instead of playing
 * them, and checks one-shots, stored volumes, mutes, music fades and the single-instance rule. The
 * fixture owns the settings store, while a GameRun owns the engine and the assistant, so two runs
 * in one test share what was saved and no live object. A test makes calls, steps frames, then
 * reads the trace through Started() or asks the audio system for its state. The assistant is
 * reached through static state, which is reset before each test and at the end of each run.
 */
#include "data/audio/AudioAssistant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/audio/AudioFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

const std::filesystem::path kAudio = std::filesystem::path(KS_SOURCE_DIR) / "assets/audio";

// One run of the game: an engine whose audio output records what it is told, with an assistant on a
// settings store that outlives the run (so a second run is a restart).
struct GameRun {
    // The store and the audio system go in before the assistant, because the assistant applies its
    // saved volumes while it is being added: the volume test reads the result without stepping a
    // frame.
    explicit GameRun(ks::Settings* store) : engine(std::make_unique<ks::ManualClock>(), 4) {
        ks::Settings::SetInstance(store);
        ks::AudioSettings settings;
        settings.folder = kAudio;
        auto out = std::make_unique<ks::test::RecordingOutput>(trace);
        engine.AddSystem<ks::AudioSystem>(std::move(out), settings);
        audio = engine.GetSystem<ks::AudioSystem>();
        ks::GameObject* object = engine.scene().CreateObject("DataManager");
        assistant = object->AddComponent<AudioAssistant>();
        assistant->audioFolder = kAudio;
    }
    // Runs before the members are destroyed, so the statics are cleared while the assistant they
    // refer to still exists.
    ~GameRun() { AudioAssistant::ResetStatics(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    // Files of the one-shots started since the last call.
    std::vector<std::string> Started() {
        std::vector<std::string> files;
        for (const std::string& line : trace) {
            std::istringstream words(line);
            std::string verb, voice, file;
            words >> verb >> voice >> file;
            if (verb == "start") files.push_back(file);
        }
        trace.clear();
        return files;
    }

    // The output handed to the engine writes into this list, so it is declared before engine and,
    // by reverse destruction order, outlives it.
    ks::test::Trace trace;
    ks::Engine engine;
    ks::AudioSystem* audio = nullptr;
    AudioAssistant* assistant = nullptr;
};

class Assistant : public ::testing::Test {
protected:
    void SetUp() override {
        ks::Log::SetQuiet(true);
        AudioAssistant::ResetStatics();
        dir_ = UniqueTestDir("ks_audio_assistant");
        std::filesystem::remove_all(dir_);
        store_ = ks::Settings::Open(dir_.string()).store;
        ASSERT_NE(store_, nullptr);
    }
    void TearDown() override {
        // The global pointer does not own the store, so it is cleared before the store is freed;
        // the folder goes last, after its store.
        ks::Settings::SetInstance(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
        ks::Log::SetQuiet(false);
    }
    std::filesystem::path dir_;
    std::unique_ptr<ks::Settings> store_;
};

TEST_F(Assistant, ASoundAskedForThreeTimesInOneFramePlaysOnce) {
    GameRun run(store_.get());
    run.Step();
    for (int i = 0; i < 3; ++i) AudioAssistant::Shot(NameSound::UI_Touch);
    AudioAssistant::Shot(NameSound::WIN);
    EXPECT_EQ(run.Started(), (std::vector<std::string>{"ui_touch.wav", "win.wav"}));
    // Three frames later the same sound may start again, so the limit is on repeats close together
    // and not on the sound itself.
    run.Step(3);
    AudioAssistant::Shot(NameSound::UI_Touch);
    EXPECT_EQ(run.Started(), std::vector<std::string>{"ui_touch.wav"});
    AudioAssistant::Shot(NameSound::NONE);
    EXPECT_TRUE(run.Started().empty());
}

TEST_F(Assistant, ShotWithoutAnAssistantDoesNothing) {
    AudioAssistant::Shot(NameSound::UI_Touch);
    EXPECT_FALSE(AudioAssistant::ShotName("sfx/ui_touch"));
    GameRun run(store_.get());
    ks::Engine* engine = &run.engine;
    // No frame passes between the destruction and the next shot, so a dying assistant has to stop
    // answering at once.
    engine->scene().Destroy(&run.assistant->gameObject());
    AudioAssistant::Shot(NameSound::UI_Touch);
    EXPECT_TRUE(run.Started().empty());
}

TEST_F(Assistant, AnyStoredVolumeThatIsNotOffBecomesTheFixedLevel) {
    struct Case {
        const char* key;
        float stored;
        float read;
    };
    const Case cases[] = {{AudioAssistant::KEY_MUSIC_VOLUME, 0.3f, 0.8f},
                          {AudioAssistant::KEY_MUSIC_VOLUME, 0.0f, 0.0f},
                          {AudioAssistant::KEY_SFX_VOLUME, 0.9f, 0.5f},
                          {AudioAssistant::KEY_SFX_VOLUME, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store_->DeleteAll();
        store_->SetFloat(c.key, c.stored);
        GameRun run(store_.get());
        // The fixed level is also written back: a stored 0.3 for music reads 0.8 after the start,
        // while 0.0 stays 0.0 and keeps the channel off.
        EXPECT_FLOAT_EQ(store_->GetFloat(c.key), c.read);
        const bool music = std::string(c.key) == AudioAssistant::KEY_MUSIC_VOLUME;
        EXPECT_FLOAT_EQ(music ? run.audio->GetMusicVolume() : run.audio->GetSoundVolume(), c.read);
    }
}

TEST_F(Assistant, BothMutesSurviveARestart) {
    {
        GameRun first(store_.get());
        EXPECT_FALSE(first.assistant->mute);
        first.assistant->MuteMusic();
        first.assistant->MuteSFX();
        EXPECT_TRUE(first.audio->IsMusicMuted());
        EXPECT_TRUE(first.audio->AreSoundsMuted());
    }
    GameRun second(store_.get());
    EXPECT_TRUE(second.assistant->mute);
    EXPECT_TRUE(second.assistant->sfx_mode);
    EXPECT_TRUE(second.audio->IsMusicMuted());
    EXPECT_TRUE(second.audio->AreSoundsMuted());
    EXPECT_EQ(store_->GetInt(AudioAssistant::KEY_MUSIC_MUTE), 1);
    EXPECT_EQ(store_->GetInt(AudioAssistant::KEY_SFX_MUTE), 1);
    // The same call toggles: it muted in the first run, and here it unmutes and stores 0.
    second.assistant->MuteMusic();
    EXPECT_FALSE(second.audio->IsMusicMuted());
    EXPECT_EQ(store_->GetInt(AudioAssistant::KEY_MUSIC_MUTE), 0);
}

TEST_F(Assistant, MusicCrossFadesToTheNamedTrackAndFadesOutForNone) {
    GameRun run(store_.get());
    run.Step();
    run.assistant->PlayMusic(NameMusic::Menu, 0.2f);
    // A 0.2 s fade lasts 12 frames at 60 per second, so 20 steps run past its end.
    run.Step(20);
    EXPECT_EQ(run.audio->GetMusicName(), "music/menu");
    EXPECT_FLOAT_EQ(run.audio->GetMusicVolume(), 0.8f);
    EXPECT_EQ(run.assistant->currentTrack, NameMusic::Menu);
    run.assistant->PlayMusic(NameMusic::Game_Play, 0.2f);
    run.Step(5);
    EXPECT_LT(run.audio->GetMusicVolume(), 0.8f);  // the old track is fading
    run.Step(20);
    EXPECT_EQ(run.audio->GetMusicName(), "music/game_play");
    EXPECT_FLOAT_EQ(run.audio->GetMusicVolume(), 0.8f);
    run.assistant->PlayMusic(NameMusic::None, 0.2f);
    run.Step(20);
    EXPECT_TRUE(run.audio->GetMusicName().empty());
}

TEST_F(Assistant, ASecondAssistantGivesWayToTheFirst) {
    GameRun run(store_.get());
    ks::GameObject* other = run.engine.scene().CreateObject("Second");
    other->AddComponent<AudioAssistant>();
    // Checked without a step, so the newcomer gives up its whole object, not just the component,
    // while it is being added.
    EXPECT_EQ(AudioAssistant::instance, run.assistant);
    EXPECT_FALSE(other->IsAlive());
}

}  // namespace
