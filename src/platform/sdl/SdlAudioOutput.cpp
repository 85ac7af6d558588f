/*
 * Plays sounds and music through SDL_mixer. Open brings up the device, or hands back a silent
 * output carrying the reason when it can't. Loaded clips are kept in lists and named by their
 * position plus one. Each started sound gets a fresh voice id recorded against its mixer channel,
 * and later voice calls look the channel up by that id, so an id whose channel has been reused
 * does nothing.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

// SDL_mixer has one device per process; a second output would fight the first over its channels.
bool g_deviceOpen = false;

// Adding 0.5 rounds to nearest: with a maximum of 128, 0.7 gives 89.6 and becomes 90, where plain
// truncation would give 89.
int MixerVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

struct SdlAudioOutput::State {
    std::vector<Mix_Chunk*> sounds;  // clip id - 1
    std::vector<Mix_Music*> music;   // clip id - 1
    // The voice last started on each channel, 0 for none. An entry stays after its sound ends by
    // itself, until the channel is reused or stopped.
    std::vector<AudioVoiceId> channelVoice = std::vector<AudioVoiceId>(kChannels, 0);
    AudioVoiceId nextVoice = 0;
    bool musicStarted = false;
};

std::unique_ptr<AudioOutput> SdlAudioOutput::Open() {
    if (g_deviceOpen) return std::make_unique<NullAudioOutput>("the audio device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::make_unique<NullAudioOutput>(std::string("no audio: ") + SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem is shut down, since that call could change SDL's error text.
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioOutput>(why);
    }
    // Our own files are WAV; OGG is only needed for clips someone adds later, so its absence is no failure.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("audio: no OGG support (") + Mix_GetError() + "); WAV files only");
    Mix_AllocateChannels(kChannels);
    g_deviceOpen = true;
    Log::Info("audio: device open, " + std::to_string(kChannels) + " voices");
    return std::unique_ptr<AudioOutput>(new SdlAudioOutput(std::make_unique<State>()));
}

SdlAudioOutput::SdlAudioOutput(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlAudioOutput::~SdlAudioOutput() {
    // Playback stops before the clips are freed, and they are freed while the device is still
    // open. The flag is cleared last, which lets Open succeed again.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* c : state_->sounds) Mix_FreeChunk(c);
    for (Mix_Music* m : state_->music) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
}

AudioClipId SdlAudioOutput::LoadSound(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Warning("audio: " + path + ": " + Mix_GetError());
        return 0;
    }
    state_->sounds.push_back(chunk);
    // The size after the push is the id: the first sound gets 1 and sits at index 0, leaving 0 to
    // mean failure.
    return static_cast<AudioClipId>(state_->sounds.size());
}

AudioVoiceId SdlAudioOutput::StartVoice(AudioClipId clip, float volume) {
    if (clip <= 0 || clip > static_cast<AudioClipId>(state_->sounds.size())) return 0;
    Mix_Chunk* chunk = state_->sounds[static_cast<size_t>(clip - 1)];
    // -1 asks for a free channel; when every one is busy the call fails and the sound is dropped,
    // cutting off no other voice.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) return 0;
    // Volume belongs to the channel and outlasts a sound, so without this the previous voice's
    // level would carry over.
    Mix_Volume(channel, MixerVolume(volume));
    const AudioVoiceId voice = ++state_->nextVoice;
    state_->channelVoice[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioOutput::ChannelOf(AudioVoiceId voice) const {
    // 0 marks an empty entry, so searching for it would match an unused channel.
    if (voice == 0) return -1;
    const auto& cv = state_->channelVoice;
    const auto it = std::find(cv.begin(), cv.end(), voice);
    return it == cv.end() ? -1 : static_cast<int>(it - cv.begin());
}

void SdlAudioOutput::SetVoiceVolume(AudioVoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(volume));
}

void SdlAudioOutput::StopVoice(AudioVoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        state_->channelVoice[static_cast<size_t>(ch)] = 0;
    }
}

bool SdlAudioOutput::IsVoicePlaying(AudioVoiceId voice) const {
    const int ch = ChannelOf(voice);
    // The lookup alone is not enough, as a finished sound's id stays in the table; the mixer tells
    // whether it still plays.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

AudioClipId SdlAudioOutput::LoadMusic(const std::string& path) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Log::Warning("audio: " + path + ": " + Mix_GetError());
        return 0;
    }
    state_->music.push_back(music);
    return static_cast<AudioClipId>(state_->music.size());
}

bool SdlAudioOutput::StartMusic(AudioClipId music, bool loop, float volume) {
    if (music <= 0 || music > static_cast<AudioClipId>(state_->music.size())) return false;
    // Set first so that the music starts at the requested level.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(state_->music[static_cast<size_t>(music - 1)], loop ? -1 : 0) != 0) {
        Log::Warning(std::string("audio: ") + Mix_GetError());
        return false;
    }
    state_->musicStarted = true;
    return true;
}

void SdlAudioOutput::StopMusic() {
    Mix_HaltMusic();
    state_->musicStarted = false;
}

void SdlAudioOutput::SetMusicPaused(bool paused) {
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void SdlAudioOutput::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlAudioOutput::IsMusicPlaying() const {
    // Paused music still counts as playing, because Mix_PlayingMusic ignores the pause state.
    return state_->musicStarted && Mix_PlayingMusic() != 0;
}

}  // namespace ks
