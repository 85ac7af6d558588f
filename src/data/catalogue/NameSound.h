#pragma once
#include <optional>
#include <string>
#include <string_view>

// Named sound effects. Content names a sound by its member name; the clips of a name live under
// assets/audio as "sfx/<lower-case name>" (".wav" or ".ogg"), optionally with "_2", "_3"... variants.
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

// The asset name of the sound's first clip, "sfx/gun_ak47"; empty for NONE.
std::string GetSoundAssetName(NameSound sound);
