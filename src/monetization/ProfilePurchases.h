#pragma once
#include "monetization/PurchaseProfile.h"

class UserProfileController;

// Store grants on the player's real profile: its base data operations inside its Transaction; the
// granted-transactions list is a stored string beside the profile keys, written in the same group.
class ProfilePurchases final : public PurchaseProfile {
public:
    // `profile` must outlive this (it sits on the persistent data manager).
    explicit ProfilePurchases(UserProfileController& profile) : profile_(profile) {}

    bool Transaction(const std::function<void()>& body) override;
    int GetBaseItem(USER_DATA_SIMPLE kind) const override;
    void UpdateBaseItem(USER_DATA_SIMPLE kind, int delta) override;
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    UserProfileController& profile_;
};
