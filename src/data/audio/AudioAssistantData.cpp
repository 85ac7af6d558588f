/*
 * Turns a JSON sound table into lists of sounds and tracks and looks sounds up in it. Load passes
 * the file's text to Parse, which hands the list entries to ReadSound or ReadTrack. A bad entry is
 * reported with its place in the document and left out, while the rest is still read. Types are
 * checked before each get, because the JSON library throws on a wrong one.
 */
#include "data/audio/AudioAssistantData.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

using nlohmann::json;

namespace {

// The size is part of the type: a new music name needs its row here and a higher count, or
// ParseNameMusic won't know it.
constexpr std::array<std::pair<NameMusic, std::string_view>, 4> kMusicNames = {{
    {NameMusic::None, "None"},
    {NameMusic::Menu, "Menu"},
    {NameMusic::Level_Select, "Level_Select"},
    {NameMusic::Game_Play, "Game_Play"},
}};

// The match is exact, case included: "Menu" is found, "menu" is not.
std::optional<NameMusic> ParseNameMusic(std::string_view name) {
    for (const auto& [m, n] : kMusicNames)
        if (n == name) return m;
    return std::nullopt;
}

// At("sounds", 2) gives "sounds[2]"; ReadSound builds on it, as in "sounds[2].clips[0]".
std::string At(const std::string& list, size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

void ReadSound(const json& e, const std::string& at, AudioAssistantData& out,
               std::vector<AudioDataProblem>& problems) {
    // push_back returns nothing, so returning it from a void function reports the problem and
    // leaves in one statement.
    if (!e.is_object()) return problems.push_back({at, "must be an object with \"name\" and \"clips\""});
    const auto name = e.find("name");
    const std::optional<NameSound> sound =
        name != e.end() && name->is_string() ? ParseNameSound(name->get<std::string>()) : std::nullopt;
    // NONE is a known name but is refused, since Shot plays nothing for it.
    if (!sound || *sound == NameSound::NONE)
        return problems.push_back({at + ".name", "is not a game sound name (UI_Touch, GUN_AK47, ...)"});
    const auto clips = e.find("clips");
    if (clips == e.end() || !clips->is_array())
        return problems.push_back({at + ".clips", "must be a list of clips"});
    AudioAssistantData::Sound entry{*sound, {}};
    for (size_t i = 0; i < clips->size(); ++i) {
        const json& c = (*clips)[i];
        // A bad clip costs only itself. The sound is kept even if no clip is left, and ChooseClip
        // then finds nothing to play.
        if (!c.is_string() || !AudioAssistantData::IsValidClipName(c.get<std::string>())) {
            problems.push_back(
                {At(at + ".clips", i), "is not a clip name (a path under audio, no extension)"});
            continue;
        }
        entry.clips.push_back(c.get<std::string>());
    }
    out.sounds.push_back(std::move(entry));
}

void ReadTrack(const json& e, const std::string& at, AudioAssistantData& out,
               std::vector<AudioDataProblem>& problems) {
    if (!e.is_object()) return problems.push_back({at, "must be an object with \"name\" and \"track\""});
    const auto name = e.find("name");
    const std::optional<NameMusic> music =
        name != e.end() && name->is_string() ? ParseNameMusic(name->get<std::string>()) : std::nullopt;
    if (!music)
        return problems.push_back({at + ".name", "is not a music name (Menu, Level_Select, Game_Play)"});
    const auto track = e.find("track");
    if (track == e.end() || !track->is_string() ||
        !AudioAssistantData::IsValidClipName(track->get<std::string>()))
        return problems.push_back({at + ".track", "is not a clip name (a path under audio, no extension)"});
    // A track has just one clip, so a bad one has already dropped the whole entry above.
    out.tracks.push_back({*music, track->get<std::string>()});
}

}  // namespace

// The first row of a name wins and later rows of it are not reached, whereas PlayMusic chooses
// among all tracks that share a name.
const AudioAssistantData::Sound* AudioAssistantData::GetSoundByName(NameSound name) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

bool AudioAssistantData::IsValidClipName(const std::string& name) {
    // Names must be relative, with forward slashes only.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::stringstream parts(name);
    // "sfx/ui_touch" passes; "sfx//a" fails on its empty part and "../a" on its first.
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // getline gives no empty part after a final slash, so "sfx/" would get through the loop and is
    // caught here.
    return name.back() != '/';
}

AudioAssistantData AudioAssistantData::Parse(const std::string& text,
                                             std::vector<AudioDataProblem>& problems) {
    AudioAssistantData out;
    // The false turns exceptions off: text that can't be parsed comes back as a discarded value.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back({"", "is not a JSON object"});
        return out;
    }
    const auto sounds = doc.find("sounds");
    if (sounds == doc.end() || !sounds->is_array())
        problems.push_back({"sounds", "must be a list of sounds"});
    else
        for (size_t i = 0; i < sounds->size(); ++i) ReadSound((*sounds)[i], At("sounds", i), out, problems);
    const auto tracks = doc.find("tracks");
    // A missing "tracks" is accepted without a report, while a missing "sounds" is a problem.
    if (tracks != doc.end() && !tracks->is_array())
        problems.push_back({"tracks", "must be a list of tracks"});
    else if (tracks != doc.end())
        for (size_t i = 0; i < tracks->size(); ++i) ReadTrack((*tracks)[i], At("tracks", i), out, problems);
    return out;
}

bool AudioAssistantData::Load(const std::filesystem::path& file, AudioAssistantData& out,
                              std::vector<AudioDataProblem>& problems) {
    std::ifstream in(file, std::ios::binary);
    // False means only that the file could not be opened, and `out` is then untouched. A file with
    // bad content returns true, replaces `out` with whatever could be read and fills `problems`.
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = Parse(text.str(), problems);
    return true;
}
