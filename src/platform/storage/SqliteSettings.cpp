/*
 * Keeps typed settings as rows of key, kind and value on one SQLite connection, through statements
 * prepared once and reused. Connect configures and checks the file, prepares the statements, and
 * only then takes over the folder lock. Single-key reads go through Lookup; writes pass CanWrite,
 * bind, and end in Run, which resets the statement for its next use. Outside a group each write is
 * its own transaction; inside one, a depth counter and the failed and cancelled flags decide
 * whether FinishGroup commits or rolls back. Write failures end in Fail, which logs and counts
 * them.
 */
#include "platform/storage/SqliteSettings.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/SettingsFile.h"

namespace ks {
namespace {

// How long SQLite keeps retrying on a file locked by another program before it gives up with
// SQLITE_BUSY, which Connect turns into `inUse`.
constexpr int kBusyTimeoutMs = 2000;

// Faults that lie in the file's content, for which Settings::Open sets the file aside; busy,
// read-only and disk errors are not among them. SQLITE_ERROR is included because a missing
// settings table or column fails that way when Prepare compiles its statements. The low byte is
// the primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT.
bool IsContentFault(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA;
}

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// SQLite's own words name the symptom ("attempt to write a readonly database", "disk I/O error"); say
// what the player can do something about.
std::string Describe(sqlite3* db, const std::string& what) {
    if (db == nullptr) return what + ": out of memory";
    const int rc = sqlite3_extended_errcode(db);
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "it cannot be written (is the file or its folder read-only?): " + what + ": " +
                   sqlite3_errmsg(db);
        case SQLITE_IOERR:
            return "the disk refused it (a read-only file or folder, or a full or failing disk): " + what +
                   ": " + sqlite3_errmsg(db);
        case SQLITE_FULL:
            return "the disk is full: " + what;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program has it open and locked (close it and start again): " + what + ": " +
                   sqlite3_errmsg(db);
        default:
            return what + ": " + sqlite3_errmsg(db);
    }
}

// The explicit length keeps zero bytes inside a key, and SQLITE_TRANSIENT makes SQLite copy the
// text, so the string need not live until the step.
void BindKey(sqlite3_stmt* statement, const std::string& key, int index = 1) {
    sqlite3_bind_text(statement, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Stored text as it may appear in a log line: quoted, cut short, control bytes escaped.
std::string QuoteForLog(const char* text, int size) {
    constexpr int kShown = 40;
    std::string out = "\"";
    for (int i = 0; i < size && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (size > kShown) out += "...";
    return out + "\"";
}

// The value in column 1 of a row, as a log line shows it.
std::string DescribeValue(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(row, 1));
        case SQLITE_FLOAT: {
            char number[32];
            std::snprintf(number, sizeof number, "%.9g", sqlite3_column_double(row, 1));
            return number;
        }
        case SQLITE_TEXT:
            return QuoteForLog(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                               sqlite3_column_bytes(row, 1));
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(row, 1)) + " bytes";
        default:
            return "NULL";
    }
}

// One line for every stored value that cannot be read as asked, in the same shape as the profile's
// out-of-range lines, so a damaged save never falls back to a default silently.
void WarnUnreadable(const std::string& key, sqlite3_stmt* row, const char* wanted,
                    const std::string& fallback) {
    Log::Warning("stored \"" + key + "\" = " + DescribeValue(row) + " is not " + wanted + ", using " +
                 fallback);
}

std::string FloatText(float value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
    return number;
}

// The smallest text above every key that starts with `prefix`; empty when there is none.
std::string PrefixEnd(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xff) prefix.pop_back();
    // Once trailing 0xff bytes are dropped, the last byte left can grow by one: "ab" gives "ac",
    // "a\xff" gives "b", and "\xff" alone gives an empty result, meaning no upper bound.
    if (!prefix.empty()) prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

}  // namespace

// One row looked up by key; the statement is reset when this goes out of scope, so it can be reused.
class SqliteSettings::Lookup {
public:
    // Only one Lookup may be alive per statement, since a second would disturb the row the first
    // is reading. A read error is logged and then looks like an absent key, so the getters return
    // their default.
    Lookup(sqlite3* db, sqlite3_stmt* statement, const std::string& key) : statement_(statement) {
        BindKey(statement_, key);
        rc_ = sqlite3_step(statement_);
        if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) {
            Log::Error("settings: cannot read '" + key + "': " + sqlite3_errmsg(db));
        }
    }
    ~Lookup() {
        // A statement left without a reset would keep its read transaction open and refuse new
        // bindings.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    bool Exists() const { return rc_ == SQLITE_ROW; }
    // True when the row was stored as `kind` and its value has the matching SQLite storage class.
    bool Holds(Kind kind, int storageClass) const {
        // Kind and class must both agree: a stored string "5" has kind String and class TEXT, so
        // asking for it as an int fails instead of letting SQLite convert it. Exists comes first
        // because without a row there are no columns to read.
        return Exists() && sqlite3_column_int(statement_, 0) == static_cast<int>(kind) &&
               sqlite3_column_type(statement_, 1) == storageClass;
    }
    sqlite3_stmt* Row() const { return statement_; }

private:
    sqlite3_stmt* statement_;
    int rc_;
};

void SqliteSettings::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteSettings::~SqliteSettings() {
    if (groupDepth_ > 0 && db_ != nullptr) {
        Log::Warning("settings: closed inside an unfinished group; its writes are dropped");
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    // sqlite3_close refuses while statements are alive, so they are finalised first. The lock_
    // member goes only after this body, so the folder stays locked until the database is closed.
    for (Statement* s : {&select_, &prefix_, &upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_})
        s->reset();
    sqlite3_close(db_);
}

SqliteSettings::ConnectResult SqliteSettings::Connect(const std::string& path, FolderLock& lock) {
    ConnectResult result;
    std::unique_ptr<SqliteSettings> store(new SqliteSettings());
    result.error = store->Configure(path, &result.fileAtFault);
    if (result.error.empty()) result.error = store->Prepare(&result.fileAtFault);
    if (!result.error.empty()) {
        // The error code belongs to the connection, so it is read before `store` goes out of scope
        // and closes it.
        result.inUse = store->db_ != nullptr && IsBusy(sqlite3_extended_errcode(store->db_));
        return result;
    }
    // Moved only on success: after a failure the caller still holds the lock and can replace the
    // file and call Connect again.
    store->lock_ = std::move(lock);
    result.store = std::move(store);
    return result;
}

std::string SqliteSettings::Configure(const std::string& path, bool* fileAtFault) {
    // Without the create flag a missing file is an error here; making files is left to
    // SettingsFile. Opening does not yet read the content, so a damaged file shows up only in
    // CheckContents.
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) return Describe(db_, "cannot open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The folder lock already makes us the only user, so SQLite's own per-call locking is pure cost.
    // Set before the first read so that the log index lives in memory instead of a shared -shm file.
    if (sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Describe(db_, "cannot take the file for ourselves");
    }
    std::string problem = CheckContents(fileAtFault);
    if (!problem.empty()) return problem;

    std::string mode;
    if (QueryText("PRAGMA journal_mode=WAL", &mode) != SQLITE_OK || mode != "wal") {
        return Describe(db_, "cannot switch to write-ahead logging");
    }
    // FULL makes every commit reach the disk before the call returns.
    if (QueryText("PRAGMA synchronous=FULL", &mode) != SQLITE_OK) {
        return Describe(db_, "cannot set full syncs");
    }
    return "";
}

std::string SqliteSettings::CheckContents(bool* fileAtFault) {
    std::string applicationId, version, check;
    int rc = QueryText("PRAGMA application_id", &applicationId);
    if (rc == SQLITE_OK) rc = QueryText("PRAGMA user_version", &version);
    if (rc == SQLITE_OK) rc = QueryText("PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) {
        *fileAtFault = IsContentFault(rc);
        return Describe(db_, "cannot read");
    }
    *fileAtFault = true;
    if (applicationId != std::to_string(SettingsFile::kApplicationId))
        return "it is not a settings file of this game";
    // Versions 0 and 1 pass; a file marked 2 is refused as the file's fault, so Settings::Open
    // sets it aside rather than reading an unknown layout.
    if (std::atoi(version.c_str()) > SettingsFile::kSchemaVersion)
        return "it was written by a newer version of the game";
    // quick_check answers with the single row "ok" for a sound file; otherwise its first row names
    // a problem, and QueryText keeps only that one.
    if (check != "ok") return "it is damaged (" + check + ")";
    *fileAtFault = false;
    return "";
}

int SqliteSettings::QueryText(const char* sql, std::string* text) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    text->clear();
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(raw, 0);
        if (value != nullptr) *text = reinterpret_cast<const char*>(value);
    }
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string SqliteSettings::Prepare(bool* fileAtFault) {
    const std::pair<Statement*, const char*> statements[] = {
        {&select_, "SELECT kind, value FROM settings WHERE key = ?1"},
        {&prefix_, "SELECT 1 FROM settings WHERE key >= ?1 AND (?2 IS NULL OR key < ?2) LIMIT 1"},
        {&upsert_, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES (?1, ?2, ?3)"},
        {&erase_, "DELETE FROM settings WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM settings"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    // Preparing compiles each statement against the file's real tables, so a missing table or
    // column is found here, at the start, and not at the first read or write.
    for (const auto& [slot, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
        slot->reset(raw);
        if (rc != SQLITE_OK) {
            *fileAtFault = IsContentFault(rc);
            return std::string("its settings table is unusable: ") + sqlite3_errmsg(db_);
        }
    }
    return "";
}

int SqliteSettings::GetInt(const std::string& key, int defaultValue) const {
    Lookup row(db_, select_.get(), key);
    if (!row.Exists()) return defaultValue;
    if (!row.Holds(Kind::Int, SQLITE_INTEGER)) {
        WarnUnreadable(key, row.Row(), "an int", std::to_string(defaultValue));
        return defaultValue;
    }
    // Read as 64 bits so that the range can be checked: the 32-bit call would silently turn
    // 4294967297 into 1.
    const sqlite3_int64 value = sqlite3_column_int64(row.Row(), 1);
    // Anything outside 32 bits was not written by us; treat it like any other bad value.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        WarnUnreadable(key, row.Row(), "a 32-bit int", std::to_string(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(value);
}

float SqliteSettings::GetFloat(const std::string& key, float defaultValue) const {
    Lookup row(db_, select_.get(), key);
    if (!row.Exists()) return defaultValue;
    // SQLite stores a NaN as NULL; a float row holding NULL can only have been a NaN.
    if (row.Holds(Kind::Float, SQLITE_NULL)) return std::numeric_limits<float>::quiet_NaN();
    if (!row.Holds(Kind::Float, SQLITE_FLOAT)) {
        WarnUnreadable(key, row.Row(), "a float", FloatText(defaultValue));
        return defaultValue;
    }
    // Every float fits a double exactly, so widening in SetFloat and narrowing here gives back the
    // same value.
    return static_cast<float>(sqlite3_column_double(row.Row(), 1));
}

std::string SqliteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    Lookup row(db_, select_.get(), key);
    if (!row.Exists()) return defaultValue;
    if (!row.Holds(Kind::String, SQLITE_TEXT)) {
        WarnUnreadable(key, row.Row(), "a string",
                       QuoteForLog(defaultValue.data(), static_cast<int>(defaultValue.size())));
        return defaultValue;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.Row(), 1));
    // Asked after column_text, so the size is that of the UTF-8 text. The string is copied before
    // `row` resets the statement, which ends the pointer's life.
    const int size = sqlite3_column_bytes(row.Row(), 1);
    return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool SqliteSettings::HasKey(const std::string& key) const {
    return Lookup(db_, select_.get(), key).Exists();
}

bool SqliteSettings::HasKeyWithPrefix(const std::string& prefix) const {
    sqlite3_stmt* statement = prefix_.get();
    BindKey(statement, prefix);
    // Keys sharing a prefix form one range in byte order: for "hero." the search runs from "hero."
    // up to but not including "hero/".
    const std::string end = PrefixEnd(prefix);
    if (end.empty())
        sqlite3_bind_null(statement, 2);
    else
        BindKey(statement, end, 2);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error(std::string("settings: cannot look for keys: ") + sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_ROW;
}

void SqliteSettings::SetInt(const std::string& key, int value) {
    if (!CanWrite("write")) return;
    BindKey(upsert_.get(), key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(upsert_.get(), 3, value);
    Run(upsert_.get(), "write");
}

void SqliteSettings::SetFloat(const std::string& key, float value) {
    if (!CanWrite("write")) return;
    BindKey(upsert_.get(), key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::Float));
    sqlite3_bind_double(upsert_.get(), 3, static_cast<double>(value));
    Run(upsert_.get(), "write");
}

void SqliteSettings::SetString(const std::string& key, const std::string& value) {
    if (!CanWrite("write")) return;
    BindKey(upsert_.get(), key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::String));
    sqlite3_bind_text(upsert_.get(), 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Run(upsert_.get(), "write");
}

void SqliteSettings::DeleteKey(const std::string& key) {
    if (!CanWrite("delete")) return;
    BindKey(erase_.get(), key);
    Run(erase_.get(), "delete");
}

void SqliteSettings::DeleteAll() {
    if (!CanWrite("delete all")) return;
    Run(eraseAll_.get(), "delete all");
}

void SqliteSettings::Save() {
    // SQLite cannot checkpoint while this connection has its own write transaction open.
    if (groupDepth_ > 0) return;
    // Commits are already on disk; folding the log into the main file only keeps the log short.
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqliteSettings::BeginGroup() {
    // Only the outermost call opens a transaction. The depth is raised first so that a failing
    // BEGIN makes Run set groupFailed_, and later writes are refused instead of landing one by
    // one.
    if (groupDepth_++ > 0) return;
    groupFailed_ = false;
    groupCancelled_ = false;
    Run(begin_.get(), "begin group");
}

void SqliteSettings::CommitGroup() {
    if (groupDepth_ == 0) {
        Log::Warning("settings: CommitGroup without a group");
        return;
    }
    // The depth is already 0 when FinishGroup runs, so a successful COMMIT clears the last error
    // just as a single write does.
    if (--groupDepth_ == 0) FinishGroup();
}

void SqliteSettings::CancelGroup() {
    if (groupDepth_ == 0) {
        Log::Warning("settings: CancelGroup without a group");
        return;
    }
    // The flag outlives an inner group: cancelling at depth 2 leaves depth 1, CanWrite then
    // silently turns writes away, and the outer CommitGroup rolls everything back.
    groupCancelled_ = true;
    if (--groupDepth_ == 0) FinishGroup();
}

// Runs once per outermost group. A group that failed earlier has already been reported and a
// cancelled one is no loss, so neither calls Fail here.
void SqliteSettings::FinishGroup() {
    bool committed = false;
    if (!groupFailed_ && !groupCancelled_) {
        if (sqlite3_get_autocommit(db_) != 0) {
            Fail("settings: the group was lost before its commit; none of its writes landed");
        } else {
            committed = Run(commit_.get(), "commit group");
        }
    }
    // A transaction is still open here after a cancel, after some failed writes, or when COMMIT
    // did not go through; without the rollback the next BEGIN would fail. It bypasses Run, whose
    // success at depth 0 would clear the error that ended the group.
    if (!committed && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
    groupFailed_ = false;
    groupCancelled_ = false;
}

bool SqliteSettings::CanWrite(const char* what) {
    if (groupDepth_ == 0) return true;
    // The whole group is dropped at its end anyway; nothing to report.
    if (groupCancelled_) return false;
    // SQLite ends a transaction by itself on some errors (disk full, I/O); writing on would then land
    // each value alone and break the group's promise.
    if (groupFailed_ || sqlite3_get_autocommit(db_) != 0) {
        groupFailed_ = true;
        Fail(std::string("settings: ") + what + " refused: its group has already failed");
        return false;
    }
    return true;
}

bool SqliteSettings::Run(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
        // Success inside a group proves nothing yet, so an earlier error stays until the outermost
        // commit lands.
        if (groupDepth_ == 0) lastError_.clear();
        return true;
    }
    // One failed statement dooms the whole group, even when the transaction itself is still open.
    if (groupDepth_ > 0) groupFailed_ = true;
    Fail(std::string("settings: ") + what + " failed: " + sqlite3_errmsg(db_));
    return false;
}

// The count kept by NoteLostWrite is not undone, so HasLostWrites stays true even after a later
// success clears lastError_.
void SqliteSettings::Fail(const std::string& message) {
    lastError_ = message;
    NoteLostWrite(message);
    Log::Error(message);
}

}  // namespace ks
