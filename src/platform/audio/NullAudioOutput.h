#pragma once
#include <string>

#include "platform/audio/AudioOutput.h"

namespace ks {

// The output of headless runs and machines without a sound device: every call succeeds and nothing is
// heard. It says so once, when made, and never again. One-shots end at once (no clip is decoded, so
// their length is unknown); a music track plays until it is stopped.
class NullAudioOutput final : public AudioOutput {
public:
    // Logs "audio: no device, running silent", with `reason` in brackets when one is given.
    explicit NullAudioOutput(const std::string& reason = "");

    bool IsAudible() const override { return false; }
    int GetMaxVoices() const override { return 32; }
    AudioClipId LoadSound(const std::string& path) override;
    AudioVoiceId StartVoice(AudioClipId clip, float volume) override;
    void SetVoiceVolume(AudioVoiceId, float) override {}
    void StopVoice(AudioVoiceId) override {}
    bool IsVoicePlaying(AudioVoiceId) const override { return false; }
    AudioClipId LoadMusic(const std::string& path) override;
    bool StartMusic(AudioClipId music, bool loop, float volume) override;
    void StopMusic() override { musicPlaying_ = false; }
    void SetMusicPaused(bool) override {}
    void SetMusicVolume(float) override {}
    bool IsMusicPlaying() const override { return musicPlaying_; }

private:
    int nextId_ = 0;
    bool musicPlaying_ = false;
};

}  // namespace ks
