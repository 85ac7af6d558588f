/*
 * Connects store grants to the saved profile. Counters go to the profile controller and strings to
 * the settings, so a grant that uses both must run inside Transaction to be saved as one group.
 */
#include "monetization/ProfilePurchases.h"

#include "data/profile/UserProfileController.h"
#include "platform/storage/Settings.h"

// The transaction object is opened before the body and lives until after Commit. If the body
// throws, Commit is not reached.
bool ProfilePurchases::Transaction(const std::function<void()>& body) {
    UserProfileController::Transaction t(profile_);
    body();
    return t.Commit();
}

int ProfilePurchases::GetBaseItem(USER_DATA_SIMPLE kind) const {
    return profile_.GetBaseItem(kind);
}

void ProfilePurchases::UpdateBaseItem(USER_DATA_SIMPLE kind, int delta) {
    profile_.UpdateBaseItem(kind, delta);
}

std::string ProfilePurchases::GetString(const std::string& key) const {
    ks::Settings* s = ks::Settings::Instance();
    return s ? s->GetString(key) : std::string();
}

void ProfilePurchases::SetString(const std::string& key, const std::string& value) {
    // Inside the open transaction this joins its group, so the list lands with the grant.
    if (ks::Settings* s = ks::Settings::Instance()) s->SetString(key, value);
}
