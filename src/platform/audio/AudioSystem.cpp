/*
 * Applies the rules for playing sounds and music on top of an output that just does as it is told.
 * PlaySound checks the volume, gets the clip from the library, makes room among the sounding
 * voices and records the new one in voices_. That list holds each voice's own volume without the
 * overall gain, so a volume or mute change can be applied again to voices already sounding. Music
 * is a single track, tracked by its name and a paused flag.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

std::optional<float> ClampVolume(float v, const char* what) {
    if (std::isnan(v)) {
        Log::Warning(std::string("audio: ignored a ") + what + " volume that is not a number");
        return std::nullopt;
    }
    return std::clamp(v, 0.0f, 1.0f);
}

std::unique_ptr<AudioOutput> OrSilent(std::unique_ptr<AudioOutput> output) {
    return output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

}  // namespace

// library_ is built from *output_ and settings_.folder, so both members must be declared before it
// in the class.
AudioSystem::AudioSystem(std::unique_ptr<AudioOutput> output, AudioSettings settings)
    : output_(OrSilent(std::move(output))),
      settings_(std::move(settings)),
      library_(*output_, settings_.folder) {}

void AudioSystem::ForgetFinishedVoices() {
    std::erase_if(voices_, [this](const Voice& v) { return !output_->IsVoicePlaying(v.id); });
}

void AudioSystem::StopVoiceAt(size_t index) {
    output_->StopVoice(voices_[index].id);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Returns whether a new voice may start, stopping at most one to make room. A sound at its own
// limit replaces its oldest voice whatever the volumes are; otherwise a full mix gives up its
// quietest voice, unless the new one is quieter still.
bool AudioSystem::MakeRoom(const std::string& name, float volume) {
    const int perSound = std::max(settings_.maxVoicesPerSound, 1);
    // The lower of the two limits counts, and at least 1, so voices_ is not empty when the
    // quietest is looked up below.
    const int total = std::max(std::min(settings_.maxVoices, output_->GetMaxVoices()), 1);
    // Voices are kept oldest first, so the first match is the oldest.
    int same = 0;
    size_t oldestSame = 0;
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].name == name) ++same, oldestSame = i;
    if (same >= perSound) {
        StopVoiceAt(oldestSame);
        return true;
    }
    if (static_cast<int>(voices_.size()) < total) return true;
    size_t quietest = 0;
    for (size_t i = 1; i < voices_.size(); ++i)
        if (voices_[i].volume < voices_[quietest].volume) quietest = i;
    // With volumes 0.5, 0.2, 0.2 in a full mix, a new sound at 0.1 is refused, while one at 0.2
    // replaces the older of the two at 0.2.
    if (volume < voices_[quietest].volume) return false;
    StopVoiceAt(quietest);
    return true;
}

bool AudioSystem::PlaySound(const std::string& name, float volume) {
    const std::optional<float> v = ClampVolume(volume, "sound");
    if (!v) return false;
    // Looked up before the volume tests, so a silent request still loads the file or warns that it
    // is missing.
    const AudioClipId clip = library_.GetSound(name);
    if (!clip || *v <= 0.0f || SoundGain() <= 0.0f) return false;
    // Ended voices must go first, or they would count against the limits.
    ForgetFinishedVoices();
    if (!MakeRoom(name, *v)) return false;
    const AudioVoiceId id = output_->StartVoice(clip, *v * SoundGain());
    if (!id) return false;
    // Added at the back to keep the oldest-first order MakeRoom relies on. The volume is stored
    // without the gain: 0.5 under a gain of 0.4 plays at 0.2 but is kept as 0.5.
    voices_.push_back({id, name, *v});
    return true;
}

void AudioSystem::StopAllSounds() {
    for (const Voice& v : voices_) output_->StopVoice(v.id);
    voices_.clear();
}

bool AudioSystem::PreloadSound(const std::string& name) {
    return library_.GetSound(name) != 0;
}

bool AudioSystem::PlayMusic(const std::string& name, bool loop) {
    const AudioClipId track = library_.GetMusic(name);
    if (!track) return false;
    if (!output_->StartMusic(track, loop, MusicGain())) {
        Log::Warning("audio: could not start the music \"" + name + "\"");
        return false;
    }
    // Set after a successful start, since a non-empty name is what lets PauseMusic and
    // IsMusicPlaying act.
    musicName_ = name;
    musicPaused_ = false;
    return true;
}

void AudioSystem::StopMusic() {
    output_->StopMusic();
    musicName_.clear();
    musicPaused_ = false;
}

void AudioSystem::PauseMusic() {
    if (musicName_.empty() || musicPaused_) return;
    musicPaused_ = true;
    output_->SetMusicPaused(true);
}

void AudioSystem::ResumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    output_->SetMusicPaused(false);
}

// The output counts a paused track as playing, so the flag is tested here; the output is still
// asked because a track that ran out leaves musicName_ set.
bool AudioSystem::IsMusicPlaying() const {
    return !musicName_.empty() && !musicPaused_ && output_->IsMusicPlaying();
}

void AudioSystem::SetMusicVolume(float volume) {
    if (const std::optional<float> v = ClampVolume(volume, "music")) {
        musicVolume_ = *v;
        output_->SetMusicVolume(MusicGain());
    }
}

// musicVolume_ is left alone, so unmuting needs no volume to be passed in again.
void AudioSystem::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    output_->SetMusicVolume(MusicGain());
}

void AudioSystem::SetSoundVolume(float volume) {
    if (const std::optional<float> v = ClampVolume(volume, "sound")) {
        soundVolume_ = *v;
        ApplySoundGain();
    }
}

// Voices already sounding are given a new volume, not stopped, so they keep their places in
// voices_.
void AudioSystem::SetSoundsMuted(bool muted) {
    soundsMuted_ = muted;
    ApplySoundGain();
}

void AudioSystem::ApplySoundGain() {
    ForgetFinishedVoices();
    for (const Voice& v : voices_) output_->SetVoiceVolume(v.id, v.volume * SoundGain());
}

}  // namespace ks
