/*
 * A silent output that hands out ids from one shared counter and remembers only whether music was
 * started.
 */
#include "platform/audio/NullAudioOutput.h"

#include "platform/core/Log.h"

namespace ks {

NullAudioOutput::NullAudioOutput(const std::string& reason) {
    Log::Info("audio: no device, running silent" + (reason.empty() ? std::string() : " (" + reason + ")"));
}

AudioClipId NullAudioOutput::LoadSound(const std::string&) {
    return ++nextId_;
}

AudioVoiceId NullAudioOutput::StartVoice(AudioClipId clip, float) {
    return clip ? ++nextId_ : 0;
}

AudioClipId NullAudioOutput::LoadMusic(const std::string&) {
    return ++nextId_;
}

bool NullAudioOutput::StartMusic(AudioClipId music, bool, float) {
    // Id 0 starts nothing and also clears the flag of a track already playing.
    musicPlaying_ = music != 0;
    return musicPlaying_;
}

}  // namespace ks
