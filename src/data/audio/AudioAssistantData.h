#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "data/catalogue/NameSound.h"

// A fault found in the audio table: the field (as "sounds[3].clips[0]") and what is wrong.
struct AudioDataProblem {
    std::string field;
    std::string message;
};

// The game's sound table (audio/audio_data.json): for each game sound name the clips that may play
// for it (one is chosen at random each time), and for each music name its tracks. Clip names are
// paths under the audio folder without extension ("sfx/explosion_small").
class AudioAssistantData {
public:
    struct Sound {
        NameSound name = NameSound::NONE;
        std::vector<std::string> clips;
    };
    struct MusicTrack {
        NameMusic name = NameMusic::None;
        std::string track;
    };

    // The table's file name inside the audio folder.
    static constexpr const char* kFileName = "audio_data.json";

    std::vector<Sound> sounds;
    std::vector<MusicTrack> tracks;

    // The first entry of `sounds` with this name, or null.
    const Sound* GetSoundByName(NameSound name) const;

    // Reads a table. Every fault (not JSON, a list or entry of the wrong shape, a name that is no
    // game sound or music, a clip that is not a plain relative name) is added to `problems` with
    // its field; the entries without faults are kept, so one bad line silences only itself.
    static AudioAssistantData Parse(const std::string& text, std::vector<AudioDataProblem>& problems);
    // Reads the table file; false (nothing parsed) when the file cannot be read.
    static bool Load(const std::filesystem::path& file, AudioAssistantData& out,
                     std::vector<AudioDataProblem>& problems);
    // A clip name that can name a file: not empty, plain parts, no "..", "." or backslash, no leading "/".
    static bool IsValidClipName(const std::string& name);
};
