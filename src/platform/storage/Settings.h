#pragma once
#include <memory>
#include <string>

namespace ks {

// The game's stored settings: 32-bit ints, 32-bit floats and strings by string key, in one SQLite
// file in the data folder. Every write is durable when the call returns. A value stored with another
// type than the one asked for reads as the caller's default. Never throws.
class Settings {
public:
    // Outcome of Open: the store, or a message saying why the file was set aside (the store is then a
    // fresh one and `recovered` is true), or why no store could be had at all (store is null).
    struct OpenResult {
        std::unique_ptr<Settings> store;
        bool recovered = false;   // an unreadable / foreign file was kept aside and a fresh one made
        bool locked = false;      // another game process holds this data folder
        std::string message;      // what happened, for the player and the log
    };

    // Opens (or creates) "settings.db" in `dataDir`, creating the folder. Holds an exclusive lock on
    // the folder while open: a second process gets `locked` and no store.
    static OpenResult Open(const std::string& dataDir);

    virtual ~Settings() = default;

    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes are already durable; kept for callers that save explicitly.
    virtual void Save() = 0;

    // Groups: writes between BeginGroup and CommitGroup land all together or not at all (a killed
    // process leaves the old values). Groups nest; only the outermost commit writes. Reads inside a
    // group see its writes. CancelGroup drops the outermost group's writes.
    virtual void BeginGroup() = 0;
    virtual void CommitGroup() = 0;
    virtual void CancelGroup() = 0;

    // The store the game uses (set by the app at start; tests set their own). May be null.
    static Settings* Instance();
    static void SetInstance(Settings* store);
};

// RAII group: commits on Commit(), cancels if left without committing.
class SettingsGroup {
public:
    explicit SettingsGroup(Settings& s) : settings_(s) { settings_.BeginGroup(); }
    ~SettingsGroup() {
        if (!done_) settings_.CancelGroup();
    }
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
