/*
 * Converts between sound members and their text names by searching one table in both directions,
 * so the two conversions cannot disagree. Requests use the same names, except that NONE becomes an
 * empty text.
 */
#include "data/catalogue/NameSound.h"

#include <array>
#include <utility>

namespace {

// A new member needs a row here and a larger array size; without a row it has no name and its text
// is not recognised.
constexpr std::array<std::pair<NameSound, std::string_view>, 17> kNames = {{
    {NameSound::NONE, "NONE"},
    {NameSound::UI_Touch, "UI_Touch"},
    {NameSound::CHARACTER_DIE, "CHARACTER_DIE"},
    {NameSound::ENEMY_DIE, "ENEMY_DIE"},
    {NameSound::MONEY_COLLECT, "MONEY_COLLECT"},
    {NameSound::GUN_UPS, "GUN_UPS"},
    {NameSound::GUN_DE, "GUN_DE"},
    {NameSound::GUN_UZI, "GUN_UZI"},
    {NameSound::GUN_MP5, "GUN_MP5"},
    {NameSound::GUN_AK47, "GUN_AK47"},
    {NameSound::GUN_M4A1, "GUN_M4A1"},
    {NameSound::GUN_AWM, "GUN_AWM"},
    {NameSound::GUN_SSG, "GUN_SSG"},
    {NameSound::LETS_GO, "LETS_GO"},
    {NameSound::BOX_EXPLOSION, "BOX_EXPLOSION"},
    {NameSound::LOSE, "LOSE"},
    {NameSound::WIN, "WIN"},
}};

}  // namespace

std::string_view GetNameSoundName(NameSound sound) {
    for (const auto& [s, name] : kNames)
        if (s == sound) return name;
    return {};
}

std::optional<NameSound> ParseNameSound(std::string_view name) {
    // The match is exact, including case. The text "NONE" gives the member NONE, which differs
    // from no result.
    for (const auto& [s, n] : kNames)
        if (n == name) return s;
    return std::nullopt;
}

std::string GetSoundRequestName(NameSound sound) {
    if (sound == NameSound::NONE) return {};
    return std::string(GetNameSoundName(sound));
}
