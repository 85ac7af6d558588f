#pragma once
#include <functional>
#include <string>

#include "data/profile/UserDataSimple.h"

// What store grants need of the player's profile: its base counters, one string value, and a
// transaction that lands all of its changes or none.
class PurchaseProfile {
public:
    virtual ~PurchaseProfile() = default;
    // Runs `body` as one saved group; true when all of it is on disk. On false nothing changed.
    virtual bool Transaction(const std::function<void()>& body) = 0;
    virtual int GetBaseItem(USER_DATA_SIMPLE kind) const = 0;
    // Adds `delta` to a counter (negative takes away); the starter flag goes 0 -> 1 -> 0 the same way.
    virtual void UpdateBaseItem(USER_DATA_SIMPLE kind, int delta) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};
