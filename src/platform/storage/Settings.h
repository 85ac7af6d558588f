#pragma once
#include <memory>
#include <string>

namespace ks {

// The game's stored settings: 32-bit ints, 32-bit floats and strings by string key, in one SQLite
// file in the data folder. Every write is durable when the call returns. A value stored with another
// type than the one asked for (or an int past 32 bits) reads as the caller's default and logs one
// warning line. Never throws.
class Settings {
public:
    // Outcome of Open: the store, or a message saying why the file was set aside (the store is then a
    // fresh one and `recovered` is true), or why no store could be had at all (store is null).
    // Why there is no store, as the player can act on it.
    enum class Failure {
        None,        // there is a store
        InUse,       // another game (or another program holding the file) is using the data folder
        CannotWrite  // the folder or the file cannot be made, locked, read or written
    };
    struct OpenResult {
        std::unique_ptr<Settings> store;
        bool recovered = false;  // an unreadable / foreign file was kept aside and a fresh one made
        bool locked = false;     // another game process holds this data folder
        Failure failure = Failure::None;
        std::string message;  // what happened, for the player and the log, naming the folder or file
    };

    // Opens (or creates) "settings.db" in `dataDir`, creating the folder. Holds an exclusive lock on
    // the folder (file "settings.lock") while open: a second opener gets `locked` and no store, and
    // the file is not touched. A file that is not ours or is damaged is renamed to
    // "settings.db.broken-<n>" untouched and a fresh store is made. A folder or file the game may
    // not write fails with CannotWrite and a message saying so, before SQLite is asked. Every
    // message is also logged.
    static OpenResult Open(const std::string& dataDir);

    virtual ~Settings() = default;

    // The value stored under `key`, or `defaultValue` when the key is absent or holds another type
    // (logged: `stored "<key>" = <value> is not an int, using <default>`).
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    // As GetInt; the float comes back bit for bit as written (a NaN comes back as a quiet NaN).
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    // As GetInt; any bytes, including zero bytes, come back as written.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    // Stores `value` under `key`, replacing a value of any type. On disk when the call returns
    // (inside a group: when the outermost group commits). A failure is logged and kept in GetLastError.
    virtual void SetInt(const std::string& key, int value) = 0;
    // As SetInt.
    virtual void SetFloat(const std::string& key, float value) = 0;
    // As SetInt.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Whether `key` holds a value of any type.
    virtual bool HasKey(const std::string& key) const = 0;
    // Whether any key that begins with `prefix` (byte for byte) holds a value; an empty prefix asks
    // whether the store holds anything at all.
    virtual bool HasKeyWithPrefix(const std::string& prefix) const = 0;
    // Removes `key`; removing an absent key does nothing. Durable like a write.
    virtual void DeleteKey(const std::string& key) = 0;
    // Removes every key. Durable like a write.
    virtual void DeleteAll() = 0;
    // Writes are already durable; kept for callers that save explicitly.
    virtual void Save() = 0;

    // Groups: writes between BeginGroup and CommitGroup land all together or not at all (a killed
    // process leaves the old values). Groups nest; only the outermost commit writes. Reads inside a
    // group see its writes. CancelGroup, at any depth, drops the whole outermost group: later writes
    // inside it are ignored and the outermost CommitGroup then writes nothing. A write that fails
    // inside a group drops the group the same way. Commit or cancel without a group is ignored.
    virtual void BeginGroup() = 0;
    // Closes the innermost group; the outermost one writes its values, all in one transaction.
    virtual void CommitGroup() = 0;
    // Closes the innermost group and drops the outermost group's writes.
    virtual void CancelGroup() = 0;

    // Why the last write, delete or outermost commit did not land; empty when it did.
    virtual std::string GetLastError() const { return {}; }

    // Whether any write, delete or group since the store was opened failed to land, for good: a
    // later success does not clear it. The app turns it into its "cannot write the data folder" exit
    // code and the game shows it on screen.
    bool HasLostWrites() const { return lostWrites_ > 0; }
    // How many writes or groups failed so far; a caller compares it before and after its own writes.
    int GetLostWriteCount() const { return lostWrites_; }
    // What the first lost write said; empty while none was lost.
    const std::string& GetFirstLostWrite() const { return firstLostWrite_; }

    // The store the game uses (set by the app at start; tests set their own). May be null.
    static Settings* Instance();
    // Sets the store Instance returns; the caller keeps ownership and clears it before destroying it.
    static void SetInstance(Settings* store);

protected:
    // Every implementation calls this once for each write, delete or group that did not land.
    void NoteLostWrite(const std::string& message) {
        if (lostWrites_++ == 0) firstLostWrite_ = message;
    }

private:
    int lostWrites_ = 0;
    std::string firstLostWrite_;
};

// RAII group: commits on Commit(), cancels if left without committing.
class SettingsGroup {
public:
    // Begins a group on `s`, which must outlive this object.
    explicit SettingsGroup(Settings& s) : settings_(s) { settings_.BeginGroup(); }
    // Cancels the group unless Commit was called.
    ~SettingsGroup() {
        if (!done_) settings_.CancelGroup();
    }
    // Commits the group; later calls do nothing.
    void Commit() {
        if (!done_) settings_.CommitGroup();
        done_ = true;
    }
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

private:
    Settings& settings_;
    bool done_ = false;
};

}  // namespace ks
