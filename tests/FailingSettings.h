#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/Settings.h"

namespace ks::test {

// An in-memory settings store that behaves like a disk filling up: from its n-th write on (sets,
// deletes and group commits, counted from 1 over its life) every write fails, lands nowhere and is
// reported as the real store reports it (GetLastError and the lost-write record). Groups keep the
// real store's promise: a failure inside one drops all of it.
class FailingSettings final : public Settings {
public:
    using Value = std::variant<int, float, std::string>;

    // Fails every write from the `firstFailing`-th on; 0 never fails.
    explicit FailingSettings(int firstFailing = 0) : firstFailing_(firstFailing) {}

    // Every write from now on fails (the disk just filled up).
    void FailFromNextWrite() { firstFailing_ = writes_ + 1; }
    // Writes from now on succeed again (the disk got room).
    void Heal() { firstFailing_ = 0; }
    // Writes attempted so far, failed ones included.
    int Writes() const { return writes_; }
    // Whatever has landed, by key.
    const std::map<std::string, Value>& Landed() const { return landed_; }

    int GetInt(const std::string& key, int defaultValue = 0) const override { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return Get(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        return Get(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        Write([&](auto& m) { m[key] = value; });
    }
    void SetFloat(const std::string& key, float value) override {
        Write([&](auto& m) { m[key] = value; });
    }
    void SetString(const std::string& key, const std::string& value) override {
        Write([&](auto& m) { m[key] = value; });
    }
    bool HasKey(const std::string& key) const override { return View().contains(key); }
    bool HasKeyWithPrefix(const std::string& prefix) const override {
        auto it = View().lower_bound(prefix);
        return it != View().end() && it->first.compare(0, prefix.size(), prefix) == 0;
    }
    void DeleteKey(const std::string& key) override {
        Write([&](auto& m) { m.erase(key); });
    }
    void DeleteAll() override {
        Write([](auto& m) { m.clear(); });
    }
    void Save() override {}

    void BeginGroup() override {
        if (depth_++ == 0) {
            staged_ = landed_;
            groupDropped_ = false;
        }
    }
    void CommitGroup() override {
        if (depth_ == 0) return;
        if (--depth_ > 0) return;
        if (!groupDropped_ && Attempt()) landed_ = *staged_;
        staged_.reset();
    }
    void CancelGroup() override {
        if (depth_ == 0) return;
        groupDropped_ = true;
        if (--depth_ == 0) staged_.reset();
    }
    std::string GetLastError() const override { return lastError_; }

private:
    const std::map<std::string, Value>& View() const { return staged_ ? *staged_ : landed_; }

    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        auto it = View().find(key);
        if (it == View().end() || !std::holds_alternative<T>(it->second)) return defaultValue;
        return std::get<T>(it->second);
    }

    // One write against the "disk": true when it lands.
    bool Attempt() {
        ++writes_;
        if (firstFailing_ > 0 && writes_ >= firstFailing_) {
            lastError_ = "settings: write " + std::to_string(writes_) + " failed: database or disk is full";
            NoteLostWrite(lastError_);
            return false;
        }
        if (depth_ == 0) lastError_.clear();
        return true;
    }

    template <class Change>
    void Write(Change change) {
        if (depth_ > 0) {
            if (groupDropped_) return;
            // Inside a group only the commit meets the disk, but a refused write still drops it all.
            if (firstFailing_ > 0 && writes_ + 1 >= firstFailing_) {
                Attempt();
                groupDropped_ = true;
                return;
            }
            ++writes_;
            change(*staged_);
            return;
        }
        if (Attempt()) change(landed_);
    }

    int firstFailing_;
    int writes_ = 0;
    int depth_ = 0;
    bool groupDropped_ = false;
    std::map<std::string, Value> landed_;
    std::optional<std::map<std::string, Value>> staged_;
    std::string lastError_;
};

}  // namespace ks::test
