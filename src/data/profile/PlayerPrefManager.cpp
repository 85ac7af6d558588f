/*
 * Reads and writes profile numbers, flags and date-times in the settings store, under keys formed
 * from fixed formats. Access goes through Store, and its null result turns reads into defaults and
 * writes into nothing. Base-data and level-state setters flush at once; the other setters leave
 * that to a later Save. Checked getters replace a bad value only in what they return, so the
 * stored one stays until something overwrites it.
 */
#include "data/profile/PlayerPrefManager.h"

#include "data/catalogue/DataConfig.h"
#include "data/profile/StringHelper.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace {

// The instance is fetched on each call instead of being cached, so a store installed later is
// picked up. The static flag limits the warning to one per process.
ks::Settings* Store() {
    ks::Settings* store = ks::Settings::Instance();
    static bool warned = false;
    if (!store && !warned) {
        warned = true;
        ks::Log::Warning("stored settings are not open: profile reads give defaults and writes are lost");
    }
    return store;
}

int ReadInt(const std::string& key, int defaultValue) {
    ks::Settings* s = Store();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

// With `flush` false the value is only handed to the store, so a caller that needs it saved at
// once must follow with Save.
void WriteInt(const std::string& key, int value, bool flush) {
    ks::Settings* s = Store();
    if (!s) return;
    s->SetInt(key, value);
    if (flush) s->Save();
}

// Both bounds are inclusive: with 0 to 4, a stored 4 passes and a 5 gives the fallback. The
// fallback itself is not tested against the range, and the warning repeats on every read while the
// bad value stays stored.
int InRange(const std::string& key, int value, int min, int max, int fallback) {
    if (value >= min && value <= max) return value;
    ks::Log::Warning("stored \"" + key + "\" = " + std::to_string(value) + " is out of range " +
                     std::to_string(min) + ".." + std::to_string(max) + ", using " +
                     std::to_string(fallback));
    return fallback;
}

int NotNegative(const std::string& key, int value) {
    if (value >= 0) return value;
    ks::Log::Warning("stored \"" + key + "\" = " + std::to_string(value) + " is negative, using 0");
    return 0;
}

// The part of a key format before its first placeholder.
std::string KeyPrefix(std::string_view format) {
    // "keyItemLevel_Id{0}Index{1}" gives "keyItemLevel_Id". A format without a placeholder comes
    // back whole, since find then returns npos.
    return std::string(format.substr(0, format.find('{')));
}

}  // namespace

// The key holds the kind's name, not its number, so changing a name in GetUserDataSimpleName would
// cut players off from the value they saved.
std::string PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE kind) {
    return StringHelper::Format(keyDataUserSimple, GetUserDataSimpleName(kind));
}
std::string PlayerPrefManager::KeyQuantityCharacter(int id) {
    return StringHelper::Format(keyQuantityCharacter, id);
}
std::string PlayerPrefManager::KeyQuantityAchivement(int id) {
    return StringHelper::Format(keyQuantityAchivement, id);
}
std::string PlayerPrefManager::KeyQuantityItem(int id) {
    return StringHelper::Format(keyQuantityItem, id);
}
std::string PlayerPrefManager::KeyLevelItem(int id, int index) {
    return StringHelper::Format(keyLevelItem, id, index);
}
std::string PlayerPrefManager::KeyRankItem(int id, int index) {
    return StringHelper::Format(keyRankItem, id, index);
}
std::string PlayerPrefManager::KeyItemEquippingID(int slot) {
    return StringHelper::Format(keyItemEquippingID, slot);
}
std::string PlayerPrefManager::KeyLevelPlayed(int level) {
    return StringHelper::Format(keyLevelPlayed, level);
}
// Level 3 gives "keyLevelWinned_3". That spelling is part of existing saves and has to stay.
std::string PlayerPrefManager::KeyLevelWon(int level) {
    return StringHelper::Format(keyLevelWon, level);
}
std::string PlayerPrefManager::KeyLevelLost(int level) {
    return StringHelper::Format(keyLevelLost, level);
}
std::string PlayerPrefManager::KeyFirstTimeUpdate(std::string_view version) {
    return StringHelper::Format(keyFirstTimeUpdateGame, version);
}
// This format lives in StringHelper, and HasAnyProfileKey does not look for its keys.
std::string PlayerPrefManager::KeyTryAmountItem(int id) {
    return StringHelper::Format(StringHelper::keyTryAmountItem, id);
}

int PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE kind, int defaultValue) {
    return ReadInt(KeyDataUserSimple(kind), defaultValue);
}
void PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE kind, int amount) {
    WriteInt(KeyDataUserSimple(kind), amount, true);
}
int PlayerPrefManager::GetDataUserSimpleCount(USER_DATA_SIMPLE kind) {
    const std::string key = KeyDataUserSimple(kind);
    return NotNegative(key, ReadInt(key, 0));
}
// An absent key reads as 0, and 0 is also the fallback. With a range of 1 to 5 the caller can
// therefore still receive 0, along with a warning.
int PlayerPrefManager::GetDataUserSimpleInRange(USER_DATA_SIMPLE kind, int min, int max) {
    const std::string key = KeyDataUserSimple(kind);
    return InRange(key, ReadInt(key, 0), min, max, 0);
}

int PlayerPrefManager::GetSettingOnMusic() {
    return ReadInt(std::string(keySettingMusic), 0);
}
int PlayerPrefManager::GetSettingOnSound() {
    return ReadInt(std::string(keySettingSound), 0);
}

// The HasKey test is needed because ReadInt's default of 0 would make a missing marker look
// already marked. With no store, every version counts as pending.
bool PlayerPrefManager::IsFirstTimeUpdate(std::string_view version) {
    const std::string key = KeyFirstTimeUpdate(version);
    return !HasKey(key) || ReadInt(key, 0) == 1;
}
void PlayerPrefManager::MarkAsNotFirstTimeUpdate(std::string_view version) {
    WriteInt(KeyFirstTimeUpdate(version), 0, false);
}

int PlayerPrefManager::GetQuantityCharacter(int id) {
    const std::string key = KeyQuantityCharacter(id);
    return NotNegative(key, ReadInt(key, 0));
}
void PlayerPrefManager::SetQuantityCharacter(int id, int q) {
    WriteInt(KeyQuantityCharacter(id), q, false);
}
int PlayerPrefManager::GetQuantityAchivement(int id) {
    const std::string key = KeyQuantityAchivement(id);
    return NotNegative(key, ReadInt(key, 0));
}
void PlayerPrefManager::SetQuantityAchivement(int id, int q) {
    WriteInt(KeyQuantityAchivement(id), q, false);
}
int PlayerPrefManager::GetQuantityItem(int id) {
    const std::string key = KeyQuantityItem(id);
    return NotNegative(key, ReadInt(key, 0));
}
void PlayerPrefManager::SetQuantityItem(int id, int q) {
    WriteInt(KeyQuantityItem(id), q, false);
}
// Returns the stored number untested; code that indexes a table with it should call
// GetLevelItemChecked.
int PlayerPrefManager::GetLevelItem(int id, int index) {
    return ReadInt(KeyLevelItem(id, index), 0);
}
void PlayerPrefManager::SetLevelItem(int id, int index, int level) {
    WriteInt(KeyLevelItem(id, index), level, false);
}
int PlayerPrefManager::GetRankItem(int id, int index) {
    return ReadInt(KeyRankItem(id, index), 0);
}
void PlayerPrefManager::SetRankItem(int id, int index, int rank) {
    WriteInt(KeyRankItem(id, index), rank, false);
}
int PlayerPrefManager::GetIdItemEquipment(int slot) {
    return ReadInt(KeyItemEquippingID(slot), 0);
}
void PlayerPrefManager::SetIdItemEquipment(int slot, int id) {
    WriteInt(KeyItemEquippingID(slot), id, false);
}

// MAX_LEVEL_ITEM is itself a valid level, unlike MAX_RANK_ITEM below, which is one past the last
// rank.
int PlayerPrefManager::GetLevelItemChecked(int id, int index) {
    const std::string key = KeyLevelItem(id, index);
    return InRange(key, ReadInt(key, 0), 0, DataConfig::MAX_LEVEL_ITEM, DataConfig::defaultLevel);
}

int PlayerPrefManager::GetRankItemChecked(int id, int index) {
    const std::string key = KeyRankItem(id, index);
    return InRange(key, ReadInt(key, 0), 0, DataConfig::MAX_RANK_ITEM - 1, DataConfig::defaultRank);
}

// An id of 0 means an empty slot and returns without a warning. The slot is tested before the cast
// because GetIdMap's result is dereferenced at once. The upper bound is GLASSESS, so an item type
// added after it needs this test changed too.
int PlayerPrefManager::GetIdItemEquipmentChecked(int slot) {
    const std::string key = KeyItemEquippingID(slot);
    const int id = ReadInt(key, 0);
    if (id == 0 || slot < 0 || slot > static_cast<int>(INDEX_TYPE_ITEM::GLASSESS)) return 0;
    if (DataConfig::GetIdMap(static_cast<INDEX_TYPE_ITEM>(slot))->contains(id)) return id;
    ks::Log::Warning("stored \"" + key + "\" = " + std::to_string(id) +
                     " is not an item of that slot, using 0");
    return 0;
}

// `d` stands in for a missing key, so passing 1 makes a level with no record read as played.
bool PlayerPrefManager::GetStateLevelPlayed(int level, int d) {
    return ReadInt(KeyLevelPlayed(level), d) == 1;
}
bool PlayerPrefManager::GetStateLevelWon(int level, int d) {
    return ReadInt(KeyLevelWon(level), d) == 1;
}
bool PlayerPrefManager::GetStateLevelLost(int level, int d) {
    return ReadInt(KeyLevelLost(level), d) == 1;
}
void PlayerPrefManager::SetStateLevelPlayed(int level) {
    WriteInt(KeyLevelPlayed(level), 1, true);
}
// Sets only the won flag; played and lost have their own keys and are left as they were.
void PlayerPrefManager::SetStateLevelWon(int level) {
    WriteInt(KeyLevelWon(level), 1, true);
}
void PlayerPrefManager::SetStateLevelLost(int level) {
    WriteInt(KeyLevelLost(level), 1, true);
}

int PlayerPrefManager::GetInt(std::string_view key, int defaultValue) {
    return ReadInt(std::string(key), defaultValue);
}
void PlayerPrefManager::SetInt(std::string_view key, int value) {
    WriteInt(std::string(key), value, false);
}
// `fallback` also serves as the default for a missing key. If it lies outside the range, say -1
// for 0 to 10, a missing key still returns it but logs a warning each time.
int PlayerPrefManager::GetIntInRange(std::string_view key, int min, int max, int fallback) {
    const std::string k(key);
    return InRange(k, ReadInt(k, fallback), min, max, fallback);
}

bool PlayerPrefManager::HasKey(std::string_view key) {
    ks::Settings* s = Store();
    return s && s->HasKey(std::string(key));
}

// Base-data keys are tested one by one, while the per-id families are searched by prefix because
// their ids are not known here. Only presence counts, so a stored quantity of 0 is progress too.
bool PlayerPrefManager::HasAnyProfileKey() {
    ks::Settings* s = Store();
    if (!s) return false;
    // Walks the enum by number, skipping values without a name. A kind added after
    // IS_BOUGHT_STARTER_PACK is missed unless this bound moves.
    for (int value = 0; value <= static_cast<int>(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK); ++value) {
        const auto kind = static_cast<USER_DATA_SIMPLE>(value);
        if (GetUserDataSimpleName(kind).empty() || kind == USER_DATA_SIMPLE::CURRENT_LEVEL) continue;
        if (s->HasKey(KeyDataUserSimple(kind))) return true;
    }
    for (std::string_view format :
         {keyQuantityCharacter, keyQuantityAchivement, keyQuantityItem, keyLevelItem, keyRankItem,
          keyItemEquippingID, keyLevelPlayed, keyLevelWon, keyLevelLost})
        if (s->HasKeyWithPrefix(KeyPrefix(format))) return true;
    return false;
}

// The removal is not flushed here; call Save if it has to be written at once.
void PlayerPrefManager::DeleteKey(std::string_view key) {
    if (ks::Settings* s = Store()) s->DeleteKey(std::string(key));
}

void PlayerPrefManager::Save() {
    if (ks::Settings* s = Store()) s->Save();
}

std::optional<DateTimeCodec::TimePoint> PlayerPrefManager::GetDateTime(std::string_view key) {
    ks::Settings* s = Store();
    // Testing for the key first keeps an absent date-time silent, so only text that fails to parse
    // is logged.
    if (!s || !s->HasKey(std::string(key))) return std::nullopt;
    const std::string text = s->GetString(std::string(key), "");
    auto instant = DateTimeCodec::FromText(text);
    if (!instant)
        ks::Log::Warning("stored date-time \"" + std::string(key) + "\" = \"" + text +
                         "\" is unreadable, ignoring it");
    return instant;
}

// The text form holds 100 ns ticks, so an instant read back may be slightly earlier than the one
// stored.
void PlayerPrefManager::SetDateTime(std::string_view key, DateTimeCodec::TimePoint instant) {
    if (ks::Settings* s = Store()) s->SetString(std::string(key), DateTimeCodec::ToText(instant));
}
