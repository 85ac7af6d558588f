#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioOutput.h"

namespace ks {

// Finds sounds and music by name and loads each file once. A name is a path under the audio folder
// without its extension ("sfx/shot_pistol", "music/menu"); the file is NAME.wav, else NAME.ogg. A name
// that is badly formed, has no file or cannot be read logs one warning, the first time it is asked for,
// and then reads as absent without another word.
class AudioLibrary {
public:
    AudioLibrary(AudioOutput& output, std::filesystem::path folder);

    // The loaded one-shot of a name; 0 when it is absent.
    AudioClipId GetSound(const std::string& name);
    // The loaded music track of a name; 0 when it is absent.
    AudioClipId GetMusic(const std::string& name);
    // The file a name resolves to; empty when there is none (or the name is badly formed).
    std::filesystem::path FindFile(const std::string& name) const;
    // A relative path of plain parts: not empty, no "..", ".", backslash or leading "/".
    static bool IsValidName(const std::string& name);
    const std::filesystem::path& folder() const { return folder_; }

private:
    AudioClipId Get(std::unordered_map<std::string, AudioClipId>& cache, const std::string& name, bool music);

    AudioOutput& output_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, AudioClipId> sounds_;
    std::unordered_map<std::string, AudioClipId> music_;
};

}  // namespace ks
