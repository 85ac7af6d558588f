#pragma once
#include <memory>
#include <string>

#include "platform/storage/FolderLock.h"
#include "platform/storage/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ks {

// Settings kept in one SQLite database in WAL mode with full syncs: each write outside a group is
// its own transaction, and a group is one transaction.
class SqliteSettings final : public Settings {
public:
    struct ConnectResult {
        std::unique_ptr<SqliteSettings> store;
        std::string error;         // why there is no store
        bool fileAtFault = false;  // the file's contents are the problem (not the disk or rights)
        bool inUse = false;        // another program holds a lock on the file
    };

    // Opens an existing settings database at `path`, checks that it is ours, whole and of a layout we
    // know. On success the store takes `lock` over and keeps it for as long as it lives; on failure
    // `lock` is left with the caller, still held.
    static ConnectResult Connect(const std::string& path, FolderLock& lock);

    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    bool HasKeyWithPrefix(const std::string& prefix) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    void BeginGroup() override;
    void CommitGroup() override;
    void CancelGroup() override;
    std::string GetLastError() const override { return lastError_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    enum class Kind { Int = 1, Float = 2, String = 3 };
    class Lookup;

    SqliteSettings() = default;
    std::string Configure(const std::string& path, bool* fileAtFault);
    std::string CheckContents(bool* fileAtFault);
    // Runs `sql` and gives the first column of its first row as text; returns an SQLite code.
    int QueryText(const char* sql, std::string* text);
    std::string Prepare(bool* fileAtFault);
    bool Run(sqlite3_stmt* statement, const char* what);
    bool CanWrite(const char* what);
    void FinishGroup();
    void Fail(const std::string& message);

    FolderLock lock_;  // declared first so that it is released only after the database is closed
    sqlite3* db_ = nullptr;
    Statement select_, prefix_, upsert_, erase_, eraseAll_, begin_, commit_, rollback_;
    int groupDepth_ = 0;
    bool groupFailed_ = false;     // a write or the begin failed: the group will be rolled back
    bool groupCancelled_ = false;  // CancelGroup at some depth: the group will be rolled back
    std::string lastError_;
};

}  // namespace ks
