/*
 * Turns a sound or music name into a loaded clip id, with the result cached per name. Get looks in
 * the cache, then checks the name, finds the file and has the output load it. Sounds and music
 * have separate caches, so one name can stand for both.
 */
#include "platform/audio/AudioLibrary.h"

#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace ks {

AudioLibrary::AudioLibrary(AudioOutput& output, std::filesystem::path folder)
    : output_(output), folder_(std::move(folder)) {}

bool AudioLibrary::IsValidName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // getline yields no empty last part for "sfx/", so a trailing slash has to be caught here.
    return name.back() != '/';
}

std::filesystem::path AudioLibrary::FindFile(const std::string& name) const {
    if (!IsValidName(name)) return {};
    for (const char* ext : {".wav", ".ogg"}) {
        // The extension is appended, not replaced, so a name with a dot keeps it: "shot.b" looks
        // for "shot.b.wav".
        std::filesystem::path p = folder_ / (name + ext);
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

AudioClipId AudioLibrary::GetSound(const std::string& name) {
    return Get(sounds_, name, false);
}

AudioClipId AudioLibrary::GetMusic(const std::string& name) {
    return Get(music_, name, true);
}

AudioClipId AudioLibrary::Get(std::unordered_map<std::string, AudioClipId>& cache, const std::string& name,
                              bool music) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const char* what = music ? "music" : "sound";
    AudioClipId id = 0;
    if (!IsValidName(name)) {
        Log::Warning(std::string("audio: \"") + name + "\" is not a " + what + " name (like \"sfx/coin\")");
    } else if (std::filesystem::path file = FindFile(name); file.empty()) {
        Log::Warning(std::string("audio: no ") + what + " \"" + name + "\" (looked for " +
                     (folder_ / name).string() + ".wav and .ogg)");
    } else {
        id = music ? output_.LoadMusic(file.string()) : output_.LoadSound(file.string());
        if (!id) Log::Warning(std::string("audio: cannot read the ") + what + " file " + file.string());
    }
    // Failures are stored as 0 too, so a missing file is neither searched for nor warned about
    // again, even if it appears later.
    cache.emplace(name, id);
    return id;
}

}  // namespace ks
