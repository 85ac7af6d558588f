#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/EngineSystem.h"

namespace ks {

// How the audio system is set up.
struct AudioSettings {
    // The folder that sound names are relative to (the assets' "audio" folder).
    std::filesystem::path folder;
    // One-shots heard at once, all names together (the output's own limit applies too).
    int maxVoices = 16;
    // One-shots of the same name heard at once.
    int maxVoicesPerSound = 4;
};

// Sound effects and music by name (see AudioLibrary for names and files), with separate volume and
// mute for music and for sounds. Add it with engine.AddSystem<AudioSystem>(output, settings); a null
// output means a NullAudioOutput (silent).
//
// Voice limits: a sound already playing maxVoicesPerSound times stops its oldest voice to make room.
// Otherwise, when maxVoices are playing, the quietest voice (by the volume it was asked for; the oldest
// among equals) is stopped, unless the new sound is quieter still, in which case the new one is dropped.
// Muting or a volume of 0 silences what plays (it goes on, so unmuting brings it back) and starts no
// new one-shots. Volumes are clamped to 0..1; a volume that is not a number is ignored with a warning.
class AudioSystem final : public EngineSystem {
public:
    AudioSystem(std::unique_ptr<AudioOutput> output, AudioSettings settings);

    // Plays a one-shot at `volume` (times the sound volume). True when a voice started.
    bool PlaySound(const std::string& name, float volume = 1.0f);
    // Stops every one-shot.
    void StopAllSounds();
    // Loads a sound ahead of its first use; false when it is absent.
    bool PreloadSound(const std::string& name);
    // One-shots sounding now.
    int GetPlayingVoiceCount() const { return static_cast<int>(voices_.size()); }

    // Plays a music track from its start (replacing the current one). A missing track changes nothing
    // and returns false.
    bool PlayMusic(const std::string& name, bool loop = true);
    void StopMusic();
    // Holds the music where it is / goes on from there.
    void PauseMusic();
    void ResumeMusic();
    // The track last started and not stopped; empty when none.
    const std::string& GetMusicName() const { return musicName_; }
    // A track is playing (not paused, stopped or finished); true even while muted.
    bool IsMusicPlaying() const;

    // Volumes 0..1 (default 1), kept while muted; a change reaches what already plays.
    void SetMusicVolume(float volume);
    float GetMusicVolume() const { return musicVolume_; }
    void SetSoundVolume(float volume);
    float GetSoundVolume() const { return soundVolume_; }
    // Mutes without stopping: muted music runs on silently and comes back where it is.
    void SetMusicMuted(bool muted);
    bool IsMusicMuted() const { return musicMuted_; }
    void SetSoundsMuted(bool muted);
    bool AreSoundsMuted() const { return soundsMuted_; }

    // True when a device is heard (false when running silent).
    bool IsAudible() const { return output_->IsAudible(); }
    // The name-to-file look-up (for checks and preloading).
    AudioLibrary& library() { return library_; }

    // Forgets one-shots that have ended, so they no longer count against the limits.
    void LateFrame() override { ForgetFinishedVoices(); }

private:
    struct Voice {
        AudioVoiceId id;
        std::string name;
        float volume;  // as asked for, before the sound volume
    };
    float SoundGain() const { return soundsMuted_ ? 0.0f : soundVolume_; }
    float MusicGain() const { return musicMuted_ ? 0.0f : musicVolume_; }
    void ForgetFinishedVoices();
    bool MakeRoom(const std::string& name, float volume);
    void StopVoiceAt(size_t index);
    void ApplySoundGain();

    std::unique_ptr<AudioOutput> output_;
    AudioSettings settings_;
    AudioLibrary library_;
    std::vector<Voice> voices_;  // oldest first
    std::string musicName_;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float soundVolume_ = 1.0f;
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
};

}  // namespace ks
