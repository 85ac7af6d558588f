#pragma once
#include <string>

namespace ks {

// Handles given out by an output; 0 always means "none".
using AudioClipId = int;
using AudioVoiceId = int;

// Where sound goes: a device, or nowhere. The audio system owns all the rules (names, limits, mute,
// volume); an output only loads files and plays what it is told. Volumes are already in 0..1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // True when sound reaches a device.
    virtual bool IsAudible() const = 0;
    // Most one-shots the output can mix at once.
    virtual int GetMaxVoices() const = 0;

    // Loads a one-shot sound file (WAV or OGG); 0 when it cannot be read.
    virtual AudioClipId LoadSound(const std::string& path) = 0;
    // Starts a loaded sound once at `volume`; 0 when no voice could start.
    virtual AudioVoiceId StartVoice(AudioClipId clip, float volume) = 0;
    virtual void SetVoiceVolume(AudioVoiceId voice, float volume) = 0;
    virtual void StopVoice(AudioVoiceId voice) = 0;
    // Whether a voice is still sounding (false once it ended or was stopped).
    virtual bool IsVoicePlaying(AudioVoiceId voice) const = 0;

    // Loads a music file (WAV or OGG); 0 when it cannot be read.
    virtual AudioClipId LoadMusic(const std::string& path) = 0;
    // Plays a loaded track from its start, looping or once, replacing any other; false on failure.
    virtual bool StartMusic(AudioClipId music, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    // Holds or resumes the current track where it is.
    virtual void SetMusicPaused(bool paused) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // A track is started and neither stopped nor finished (paused counts as playing).
    virtual bool IsMusicPlaying() const = 0;
};

}  // namespace ks
