#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "data/audio/AudioAssistantData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"

namespace ks {
class AudioSystem;
}

// The game's one sound service, on the data manager's object for the whole run. Sound effects play
// by game sound name (one clip of the name, chosen at random, from the sound table), at most once in
// three frames per name; music cross-fades between named tracks; the two mutes and volumes are kept
// in the stored settings. Everything else plays sound through the static Shot, which does nothing
// while there is no assistant (a scene started on its own, a headless test).
class AudioAssistant : public ks::Behaviour {
public:
    static constexpr const char* KEY_MUSIC_VOLUME = "Music Volume";
    static constexpr const char* KEY_SFX_VOLUME = "SFX Volume";
    static constexpr const char* KEY_MUSIC_MUTE = "music_mute";
    static constexpr const char* KEY_SFX_MUTE = "quite_mod";
    // The volume of a source that is on; a volume is either off or this level.
    static constexpr float kMusicLevel = 0.8f;
    static constexpr float kSfxLevel = 0.5f;
    // The buffer of names played lately is emptied once its counter, which grows by
    // timeUnScaleDentaTime a frame, reaches mixBufferClearDelay.
    static constexpr float mixBufferClearDelay = 0.05f;
    static constexpr float timeUnScaleDentaTime = 0.02f;

    static AudioAssistant* instance;
    // Names played since the buffer was last emptied.
    static std::vector<std::string> mixBuffer;

    // The sound table; read from audioFolder when the assistant is set up, unless already filled.
    AudioAssistantData audioData;
    std::filesystem::path audioFolder;
    // Music muted; sound effects muted; the track asked for last.
    bool mute = false;
    bool sfx_mode = false;
    NameMusic currentTrack = NameMusic::None;

    // The stored volumes (defaults 0.8 and 0.5); setting one stores it.
    float GetMusicVolume() const;
    void SetMusicVolume(float volume);
    float GetSfxVolume() const;
    void SetSfxVolume(float volume);

    // Set-up: becomes the instance (a second assistant's object is destroyed), applies the stored
    // volumes and mutes to the audio system. Runs when the assistant wakes.
    void InitConstant();

    // Plays one sound effect by name.
    static void Shot(NameSound clip);
    // Plays a game sound by its member name ("GUN_AK47"), or any other name as a clip of its own
    // ("sfx/ui_touch"). False when nothing started (no assistant, heard within the last frames, no
    // clip, muted).
    static bool ShotName(const std::string& name);

    // Cross-fades to a track of this name (one chosen at random), or fades out for None. `delay` is
    // the fade's length factor (1 is 50 frames); the new track starts `delayStartFadeOut` real
    // seconds after the old one faded.
    void PlayMusic(NameMusic trackName, float delay = 1.0f, float delayStartFadeOut = 0.0f);
    // Stops every sound effect sounding now.
    void MuteSoundCurrent();
    // Flip and store a mute.
    void MuteMusic();
    void MuteSFX();
    // Sets a volume: 0 stays 0, anything else becomes the source's fixed level.
    void ChangeMusicVolume(float v);
    void ChangeSFXVolume(float v);
    void Pause();
    void PlayAgain();

    // The instance is forgotten with the object, also when an engine goes without destroying it.
    ~AudioAssistant() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Forgets the instance and the buffer (tests whose engine is gone).
    static void ResetStatics();

private:
    ks::AudioSystem* Audio() const;
    const std::string* ChooseClip(const std::string& name);
    bool Play(const std::string& name);
    ks::Routine CrossFade(std::string to, float delay, float delayStartFadeOut);

    float mixCounter_ = 0.0f;
    bool initDone_ = false;
    bool tableRead_ = false;
    void ReadTable();
    // Its own numbers: choosing a clip must not shift the game's random sequence.
    ks::Random random_{0x50554e44};
};
