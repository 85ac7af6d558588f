#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace ks {

// Sound through the machine's audio device (SDL_mixer): one-shots on mixer channels, music streamed.
class SdlAudioOutput final : public AudioOutput {
public:
    // Channels opened for one-shots.
    static constexpr int kChannels = 32;

    // Opens the default device. When there is none (or it is already open), the result is a silent
    // output, which logs one line saying why.
    static std::unique_ptr<AudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsAudible() const override { return true; }
    int GetMaxVoices() const override { return kChannels; }
    AudioClipId LoadSound(const std::string& path) override;
    AudioVoiceId StartVoice(AudioClipId clip, float volume) override;
    void SetVoiceVolume(AudioVoiceId voice, float volume) override;
    void StopVoice(AudioVoiceId voice) override;
    bool IsVoicePlaying(AudioVoiceId voice) const override;
    AudioClipId LoadMusic(const std::string& path) override;
    bool StartMusic(AudioClipId music, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

private:
    struct State;
    explicit SdlAudioOutput(std::unique_ptr<State> state);
    // The mixer channel a voice still owns, or -1.
    int ChannelOf(AudioVoiceId voice) const;

    std::unique_ptr<State> state_;
};

}  // namespace ks
