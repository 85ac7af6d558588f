/*
 * Turns the calls an AudioSystem makes on its output into short strings, so that tests can compare
 * whole sequences. AudioFixture fills a scratch folder, redirects the log, creates a
 * RecordingOutput and hands it to the system; a play then passes through the system into the
 * output and ends as a line in the trace. The fixture owns the trace, the system owns the output,
 * and the fixture keeps a raw pointer to it for ending voices. The log sink is global and points
 * into the fixture, so two fixtures must not live at once.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace ks::test {

using Trace = std::vector<std::string>;

inline std::string Vol(float v) {
    char buf[16];
    // Two decimals hide float rounding: 0.8 times 0.5 reads 0.40 whatever its last bits are.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The output boundary as a test double: writes every call into a trace and lets the test end voices.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(Trace& trace, int maxVoices = 32) : trace_(trace), maxVoices_(maxVoices) {}

    std::set<std::string> unreadable;  // file names (without folder) that fail to load
    std::map<AudioClipId, std::string> clips;
    std::set<AudioVoiceId> playing;
    bool musicPlaying = false;

    // The voice ends by itself, as a one-shot does.
    void Finish(AudioVoiceId v) { playing.erase(v); }

    bool IsAudible() const override { return true; }
    int GetMaxVoices() const override { return maxVoices_; }
    AudioClipId LoadSound(const std::string& path) override { return Load("load", path); }
    AudioVoiceId StartVoice(AudioClipId clip, float volume) override {
        const AudioVoiceId v = ++nextVoice_;
        playing.insert(v);
        trace_.push_back("start v" + std::to_string(v) + " " + clips[clip] + " " + Vol(volume));
        return v;
    }
    void SetVoiceVolume(AudioVoiceId v, float volume) override {
        trace_.push_back("volume v" + std::to_string(v) + " " + Vol(volume));
    }
    // Leaves a line where Finish leaves none, so a trace tells a voice the system cut from one
    // that ran out.
    void StopVoice(AudioVoiceId v) override {
        playing.erase(v);
        trace_.push_back("stop v" + std::to_string(v));
    }
    bool IsVoicePlaying(AudioVoiceId v) const override { return playing.count(v) > 0; }
    AudioClipId LoadMusic(const std::string& path) override { return Load("load music", path); }
    bool StartMusic(AudioClipId music, bool loop, float volume) override {
        musicPlaying = true;
        trace_.push_back("music " + clips[music] + (loop ? " loop " : " once ") + Vol(volume));
        return true;
    }
    void StopMusic() override {
        musicPlaying = false;
        trace_.push_back("music stop");
    }
    void SetMusicPaused(bool paused) override { trace_.push_back(paused ? "music pause" : "music resume"); }
    void SetMusicVolume(float volume) override { trace_.push_back("music volume " + Vol(volume)); }
    bool IsMusicPlaying() const override { return musicPlaying; }

private:
    AudioClipId Load(const std::string& what, const std::string& path) {
        const std::string file = std::filesystem::path(path).filename().string();
        // Traced before the check, so a failing load shows up as an attempt too. The result 0
        // means failure; real ids start at 1.
        trace_.push_back(what + " " + file);
        if (unreadable.count(file)) return 0;
        clips[++nextClip_] = file;
        return nextClip_;
    }

    Trace& trace_;
    int maxVoices_;
    int nextClip_ = 0;
    int nextVoice_ = 0;
};

// A scratch audio folder with empty sound files, and a system on a recording output.
struct AudioFixture {
    Trace trace;
    Trace warnings;
    std::filesystem::path folder;
    RecordingOutput* output = nullptr;
    // Declared last and so destroyed first, while the trace its output refers to still exists.
    std::unique_ptr<AudioSystem> audio;

    explicit AudioFixture(AudioSettings settings = {}, int outputVoices = 32) {
        static int made = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("ks_audio_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        // Process id and counter keep parallel runs and successive fixtures apart; this clears
        // what an earlier process with the same id left behind.
        std::filesystem::remove_all(folder);
        for (const char* f : {"sfx/a.wav", "sfx/b.wav", "sfx/c.wav", "sfx/only_ogg.ogg", "sfx/both.wav",
                              "sfx/both.ogg", "sfx/broken.wav", "music/menu.wav", "music/play.ogg"}) {
            std::filesystem::create_directories((folder / f).parent_path());
            std::ofstream(folder / f) << "RIFF";
        }
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) warnings.emplace_back(m);
        });
        auto out = std::make_unique<RecordingOutput>(trace, outputVoices);
        // The file exists on disk, so it is found and then fails in Load. The raw pointer below is
        // taken before the move empties out.
        out->unreadable.insert("broken.wav");
        output = out.get();
        settings.folder = folder;
        audio = std::make_unique<AudioSystem>(std::move(out), settings);
    }
    ~AudioFixture() {
        // The sink holds this, so it goes before the members die. The error code keeps remove_all
        // from throwing out of the destructor on a file system error.
        Log::SetSink({});
        Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The trace without the file loads, which only happen once per name.
    Trace Plays() const {
        Trace t;
        // A prefix test: "load a.wav" and "load music menu.wav" go, "music menu.wav loop 0.80"
        // stays.
        for (const std::string& s : trace)
            if (s.rfind("load", 0) != 0) t.push_back(s);
        return t;
    }
};

}  // namespace ks::test
