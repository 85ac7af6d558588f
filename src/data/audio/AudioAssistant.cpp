/*
 * Stands between game sound names and the engine's audio system. A sound goes from Shot through
 * ShotName to Play, which checks the shared buffer of recent names, picks a clip and plays it,
 * while Update empties that buffer by counting frames. Music is a single routine that fades the
 * old track out and the new one in. Volumes and mutes go to the stored settings and to the audio
 * system together, and InitConstant applies the stored ones at the start.
 */
#include "data/audio/AudioAssistant.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

AudioAssistant* AudioAssistant::instance = nullptr;
std::vector<std::string> AudioAssistant::mixBuffer;

namespace {

// The gain step of a fade, once a frame.
constexpr float kFadeStep = 0.02f;

float StoredFloat(const char* key, float fallback) {
    const ks::Settings* store = ks::Settings::Instance();
    // The fallback serves both when there are no settings and when the key was never written, as
    // on a first run.
    return store && store->HasKey(key) ? store->GetFloat(key, fallback) : fallback;
}

void StoreFloat(const char* key, float value) {
    if (ks::Settings* store = ks::Settings::Instance()) store->SetFloat(key, value);
}

}  // namespace

void AudioAssistant::ResetStatics() {
    instance = nullptr;
    mixBuffer.clear();
}

float AudioAssistant::GetMusicVolume() const {
    return StoredFloat(KEY_MUSIC_VOLUME, kMusicLevel);
}
void AudioAssistant::SetMusicVolume(float volume) {
    StoreFloat(KEY_MUSIC_VOLUME, volume);
}
float AudioAssistant::GetSfxVolume() const {
    return StoredFloat(KEY_SFX_VOLUME, kSfxLevel);
}
void AudioAssistant::SetSfxVolume(float volume) {
    StoreFloat(KEY_SFX_VOLUME, volume);
}

ks::AudioSystem* AudioAssistant::Audio() const {
    return engine().GetSystem<ks::AudioSystem>();
}

void AudioAssistant::Awake() {
    InitConstant();
}

AudioAssistant::~AudioAssistant() {
    if (instance == this) instance = nullptr;
}

void AudioAssistant::OnDestroy() {
    // Only the instance itself clears the pointer; a second assistant being destroyed must not
    // take it from the live one.
    if (instance == this) instance = nullptr;
}

void AudioAssistant::ReadTable() {
    // Without a folder the flag stays down, so a folder set later is still read at the next play.
    // Once a folder is there, the read is tried a single time, even if it fails.
    if (tableRead_ || audioFolder.empty()) return;
    tableRead_ = true;
    if (!audioData.sounds.empty() || !audioData.tracks.empty()) return;
    const std::filesystem::path file = audioFolder / AudioAssistantData::kFileName;
    std::vector<AudioDataProblem> problems;
    if (!AudioAssistantData::Load(file, audioData, problems))
        ks::Log::Warning("audio: no sound table at " + file.string() + "; sound names play as clips");
    for (const AudioDataProblem& p : problems)
        ks::Log::Warning("audio: " + file.filename().string() + " " + p.field + ": " + p.message);
}

void AudioAssistant::InitConstant() {
    if (initDone_) return;
    initDone_ = true;
    // An instance that is no longer alive doesn't count, so a new assistant can take over from it.
    if (instance && instance != this && instance->IsAlive()) {
        engine().scene().Destroy(&gameObject());
    } else {
        instance = this;
        mixBuffer.clear();
    }
    ReadTable();
    // Since they pass through these setters, stored volumes between off and the fixed level are
    // also brought to that level, in the settings too.
    ChangeMusicVolume(GetMusicVolume());
    ChangeSFXVolume(GetSfxVolume());
    const ks::Settings* store = ks::Settings::Instance();
    sfx_mode = store && store->GetInt(KEY_SFX_MUTE, 0) == 1;
    mute = store && store->GetInt(KEY_MUSIC_MUTE, 0) == 1;
    if (ks::AudioSystem* audio = Audio()) {
        audio->SetSoundsMuted(sfx_mode);
        audio->SetMusicMuted(mute);
    }
}

// The counter stands at 0.02, 0.04 and 0.06 after three frames; the next call finds 0.06 past
// 0.05, empties the buffer and starts again with its own 0.02. A name played just before that is
// free again at once.
void AudioAssistant::Update() {
    // Counted in frames, not seconds: the buffer empties every third frame, paused or not.
    if (mixCounter_ >= mixBufferClearDelay) {
        mixBuffer.clear();
        mixCounter_ = 0.0f;
    }
    mixCounter_ += timeUnScaleDentaTime;
}

void AudioAssistant::Shot(NameSound clip) {
    if (clip == NameSound::NONE) return;
    ShotName(std::string(GetNameSoundName(clip)));
}

bool AudioAssistant::ShotName(const std::string& name) {
    AudioAssistant* self = instance;
    if (!self || !self->IsAlive()) return false;
    return self->Play(name);
}

// A name that is no game sound comes back as the clip itself; a game sound without clips gives
// null. The pointer leads to the argument or into audioData, so use it before either changes.
const std::string* AudioAssistant::ChooseClip(const std::string& name) {
    const std::optional<NameSound> sound = ParseNameSound(name);
    if (!sound) return &name;
    const AudioAssistantData::Sound* entry = audioData.GetSoundByName(*sound);
    if (!entry || entry->clips.empty()) return nullptr;
    // The upper bound is left out: three clips give 0, 1 or 2.
    const int pick = random_.Range(0, static_cast<int>(entry->clips.size()));
    return &entry->clips[static_cast<size_t>(pick)];
}

bool AudioAssistant::Play(const std::string& name) {
    ReadTable();
    if (name.empty() || std::find(mixBuffer.begin(), mixBuffer.end(), name) != mixBuffer.end()) return false;
    const std::string* clip = ChooseClip(name);
    if (!clip) return false;
    // The name is noted, not the clip, so another clip of the same sound is held back too. It is
    // noted before playing, so a sound that fails to start also counts.
    mixBuffer.push_back(name);
    ks::AudioSystem* audio = Audio();
    return audio && audio->PlaySound(*clip);
}

void AudioAssistant::PlayMusic(NameMusic trackName, float delay, float delayStartFadeOut) {
    ReadTable();
    // Asked again for what already plays (a level started over): the music goes on undisturbed.
    ks::AudioSystem* audio = Audio();
    if (trackName != NameMusic::None && trackName == currentTrack && audio && audio->IsMusicPlaying()) return;
    std::string to;
    if (trackName != NameMusic::None) {
        currentTrack = trackName;
        std::vector<const std::string*> named;
        // Several rows may carry the same name, and each is a candidate. If none does, `to` stays
        // empty and the routine only fades out.
        for (const AudioAssistantData::MusicTrack& t : audioData.tracks)
            if (t.name == trackName) named.push_back(&t.track);
        if (!named.empty())
            to = *named[static_cast<size_t>(random_.Range(0, static_cast<int>(named.size())))];
        else
            ks::Log::Warning("audio: no track for the music asked for");
    }
    // A fade still running must end first, or two routines would set the volume against each
    // other.
    StopAllRoutines();
    StartRoutine(CrossFade(to, delay, delayStartFadeOut));
}

// `to` is taken by value because the routine lives on after the caller's string is gone.
ks::Routine AudioAssistant::CrossFade(std::string to, float delay, float delayStartFadeOut) {
    ks::AudioSystem* audio = Audio();
    if (!audio) co_return;
    const float level = GetMusicVolume();
    if (!audio->GetMusicName().empty()) {
        // With delay 1, f runs 1.00, 0.98, 0.96 and so on, about 50 frames; at level 0.8 the
        // volumes are 0.8, 0.784, 0.768.
        for (float f = delay; f > 0; f -= kFadeStep) {
            audio->SetMusicVolume(f * level);
            co_await ks::NextFrame{};
        }
    }
    if (to.empty()) {
        audio->StopMusic();
        co_return;
    }
    audio->SetMusicVolume(0.0f);
    // If the wanted clip is already the current one it is not stopped; while it plays on,
    // PlayMusic below is skipped and it is only faded in again.
    if (audio->GetMusicName() != to) audio->StopMusic();
    // Real seconds, so the gap also passes while game time stands still.
    co_await ks::WaitForSecondsRealtime{delayStartFadeOut};
    if (!audio->IsMusicPlaying()) audio->PlayMusic(to);
    for (float f = 0; f < delay; f += kFadeStep) {
        audio->SetMusicVolume(f * level);
        co_await ks::NextFrame{};
    }
    // The loop stops short of full volume, so the exact level is set here.
    audio->SetMusicVolume(level);
}

void AudioAssistant::MuteSoundCurrent() {
    if (ks::AudioSystem* audio = Audio()) audio->StopAllSounds();
}

void AudioAssistant::MuteMusic() {
    mute = !mute;
    if (ks::Settings* store = ks::Settings::Instance()) {
        store->SetInt(KEY_MUSIC_MUTE, mute ? 1 : 0);
        store->Save();
    }
    // Applied even when there are no settings to keep the choice in.
    if (ks::AudioSystem* audio = Audio()) audio->SetMusicMuted(mute);
}

void AudioAssistant::MuteSFX() {
    sfx_mode = !sfx_mode;
    if (ks::Settings* store = ks::Settings::Instance()) {
        store->SetInt(KEY_SFX_MUTE, sfx_mode ? 1 : 0);
        store->Save();
    }
    if (ks::AudioSystem* audio = Audio()) audio->SetSoundsMuted(sfx_mode);
}

// A volume of 0.3 is stored and applied as 0.8; only exactly 0 turns the music off.
void AudioAssistant::ChangeMusicVolume(float v) {
    SetMusicVolume(v == 0.0f ? 0.0f : kMusicLevel);
    if (ks::AudioSystem* audio = Audio()) audio->SetMusicVolume(GetMusicVolume());
}

void AudioAssistant::ChangeSFXVolume(float v) {
    SetSfxVolume(v == 0.0f ? 0.0f : kSfxLevel);
    if (ks::AudioSystem* audio = Audio()) audio->SetSoundVolume(GetSfxVolume());
}

// Holds the music only; sound effects are not touched.
void AudioAssistant::Pause() {
    if (ks::AudioSystem* audio = Audio()) audio->PauseMusic();
}

void AudioAssistant::PlayAgain() {
    if (ks::AudioSystem* audio = Audio()) audio->ResumeMusic();
}
