#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/profile/DateTimeCodec.h"
#include "data/profile/UserDataSimple.h"

// Access to the player-profile keys of the stored settings (ks::Settings::Instance()). Every key
// text and value form is fixed here. Booleans are stored as 1 and 0 and read true only when equal to
// 1. With no store installed, reads give their defaults and writes are dropped (logged once).
class PlayerPrefManager {
public:
    static constexpr std::string_view keyDataUserSimple = "keyDataUser{0}";
    static constexpr std::string_view keyQuantityCharacter = "keyQuantityCharacter{0}";
    static constexpr std::string_view keyQuantityAchivement = "keyQuantityAchivement{0}";
    static constexpr std::string_view keyQuantityItem = "KeyQuantityItem{0}";
    static constexpr std::string_view keyLevelItem = "keyItemLevel_Id{0}Index{1}";
    static constexpr std::string_view keyRankItem = "keyItemRank_Id{0}Index{1}";
    static constexpr std::string_view keyItemEquippingID = "keyItemEquippingID_{0}";
    static constexpr std::string_view keyLevelPlayed = "keyLevelPlayed_{0}";
    static constexpr std::string_view keyLevelWon = "keyLevelWinned_{0}";
    static constexpr std::string_view keyLevelLost = "keyLevelLost_{0}";
    static constexpr std::string_view keyFirstTimePlay = "KeyFirstTimePlayGame";
    static constexpr std::string_view keyFirstTimeUpdateGame = "KeyFirstTimeUpdate{0}";
    static constexpr std::string_view keySettingMusic = "keySettingMusic";
    static constexpr std::string_view keySettingSound = "keySettingSound";

    // Literal keys owned by other screens, kept here so every key text stands in one place.
    static constexpr std::string_view keyDayPlayCounterMain = "dayPlayCounterMain";
    static constexpr std::string_view keyCounterIapStarterPack = "KEY_COUNTER_IAP_STARTER_PACK";
    static constexpr std::string_view keyCheckIfStillShowStarterPack = "KEY_CHECK_IF_STILL_SHOW_STARTER_PACK";
    static constexpr std::string_view keySaveDayPlayCounterTaskOnline = "keySaveDayPlayCounterTaskOnline";
    static constexpr std::string_view keyOnlineTaskSaveIndexReward = "keyOnlineTaskSaveIndexReward";
    static constexpr std::string_view keyCounterForFreeOpenCrateLobby =
        "KEY_COUNTER_FOR_FREE_OPEN_CRATE_LOBBY";
    static constexpr std::string_view keyFreeOpenCrateLobby = "KEY_FREE_OPEN_CRATE_LOBBY";
    // The latest wall-clock time the game has seen (date-time form): timers never go below it.
    static constexpr std::string_view keyLastSeenTime = "keyLastSeenTime";
    static constexpr std::string_view keyMusicVolume = "Music Volume";
    static constexpr std::string_view keySfxVolume = "SFX Volume";

    // Formed key texts.
    static std::string KeyDataUserSimple(USER_DATA_SIMPLE kind);
    static std::string KeyQuantityCharacter(int id);
    static std::string KeyQuantityAchivement(int id);
    static std::string KeyQuantityItem(int id);
    static std::string KeyLevelItem(int id, int index);
    static std::string KeyRankItem(int id, int index);
    static std::string KeyItemEquippingID(int slot);
    static std::string KeyLevelPlayed(int level);
    static std::string KeyLevelWon(int level);
    static std::string KeyLevelLost(int level);
    static std::string KeyFirstTimeUpdate(std::string_view version);
    static std::string KeyTryAmountItem(int id);

    // Base-data kinds; the write flushes the store.
    static int GetDataUserSimple(USER_DATA_SIMPLE kind, int defaultValue = 0);
    // A base-data kind that counts something owned (coins, boosters): a negative stored value (a
    // corrupt or hand-edited save) reads as 0 and logs one line.
    static int GetDataUserSimpleCount(USER_DATA_SIMPLE kind);
    static void SetDataUserSimple(USER_DATA_SIMPLE kind, int amount);
    // A base-data kind that indexes a table: a value outside [min, max] reads as 0 and logs a line.
    static int GetDataUserSimpleInRange(USER_DATA_SIMPLE kind, int min, int max);

    // Audio flags read at start (0 = on); never written.
    static int GetSettingOnMusic();
    static int GetSettingOnSound();

    // Version markers: pending while absent or 1; marking stores 0.
    static bool IsFirstTimeUpdate(std::string_view version);
    static void MarkAsNotFirstTimeUpdate(std::string_view version);

    // Quantities never read below 0: a negative stored quantity reads as 0 and logs one line.
    static int GetQuantityCharacter(int id);
    static void SetQuantityCharacter(int id, int quantity);
    static int GetQuantityAchivement(int id);
    static void SetQuantityAchivement(int id, int quantity);
    static int GetQuantityItem(int id);
    static void SetQuantityItem(int id, int quantity);
    static int GetLevelItem(int id, int index);
    static void SetLevelItem(int id, int index, int level);
    static int GetRankItem(int id, int index);
    static void SetRankItem(int id, int index, int rank);
    static int GetIdItemEquipment(int slot);
    static void SetIdItemEquipment(int slot, int id);

    // Checked reads for values that index catalogue tables. A stored value out of range (a corrupt
    // or hand-edited save) reads as the key's default 0 and logs one line.
    // Level: 0 to 40. Rank: 0 to 4. Equipped id: 0 or an id of the slot's item type.
    static int GetLevelItemChecked(int id, int index);
    static int GetRankItemChecked(int id, int index);
    static int GetIdItemEquipmentChecked(int slot);

    // Level states; the setters store 1 and flush.
    static bool GetStateLevelPlayed(int level, int defaultValue = 0);
    static bool GetStateLevelWon(int level, int defaultValue = 0);
    static bool GetStateLevelLost(int level, int defaultValue = 0);
    static void SetStateLevelPlayed(int level);
    static void SetStateLevelWon(int level);
    static void SetStateLevelLost(int level);

    // Any key as int; a value outside [min, max] reads as `fallback` and logs one line.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static int GetIntInRange(std::string_view key, int min, int max, int fallback);
    static bool HasKey(std::string_view key);
    // Whether the store holds any of the player's progress: a base-data value (other than the
    // chosen level, which a level choice may store before the profile starts), an owned character,
    // achievement or item, an item's level or rank, an equipped slot or a level state. The first-play
    // flag and the version markers are not progress.
    static bool HasAnyProfileKey();
    static void DeleteKey(std::string_view key);
    // Explicit save of the store.
    static void Save();

    // Date-time keys in the shared stored form. Text that does not parse reads as absent (and is
    // logged once per read), so the owner starts afresh instead of failing at every start.
    static std::optional<DateTimeCodec::TimePoint> GetDateTime(std::string_view key);
    static void SetDateTime(std::string_view key, DateTimeCodec::TimePoint instant);
};
