#pragma once
#include <optional>
#include <string>
#include <string_view>

// Named sound effects. Content names a sound by its member name, and so does a sound request; the
// sound table assets/audio/audio_data.json lists the clips each name may play.
enum class NameSound : int {
    NONE = 0,
    UI_Touch = 1,
    CHARACTER_DIE = 2,
    ENEMY_DIE = 3,
    MONEY_COLLECT = 4,
    GUN_UPS = 5,
    GUN_DE = 6,
    GUN_UZI = 7,
    GUN_MP5 = 8,
    GUN_AK47 = 9,
    GUN_M4A1 = 10,
    GUN_AWM = 11,
    GUN_SSG = 12,
    LETS_GO = 13,
    BOX_EXPLOSION = 14,
    LOSE = 15,
    WIN = 16,
};

enum class NameMusic : int { None = 0, Menu = 1, Level_Select = 2, Game_Play = 3 };

// The member name ("GUN_AK47"); empty for a value that is not a member.
std::string_view GetNameSoundName(NameSound sound);

// The member with this name, or none.
std::optional<NameSound> ParseNameSound(std::string_view name);

// The name a sound is requested by (its member name, "GUN_AK47"); empty for NONE, which plays nothing.
std::string GetSoundRequestName(NameSound sound);
