/*
 * Turns the stored end time of the free chest into label text and, once that time has passed, into
 * a waiting free opening.
 */
#include "ui/lobby/FreeCrateCountdown.h"

#include <string>

#include "data/profile/DateTimeCodec.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/storage/Settings.h"
#include "ui/lobby/LobbyMapRules.h"

// A query that can also write: the call that finds the time passed swaps the timer key for the
// flag, and later calls stop at the key check until a new timer is stored.
std::optional<std::string> FreeCrateCountdown::Refresh(TimePoint now, UserProfileController* profile) {
    ks::Settings* store = ks::Settings::Instance();
    if (!store) return std::nullopt;
    const std::string timerKey(PlayerPrefManager::keyCounterForFreeOpenCrateLobby);
    const std::string flagKey(PlayerPrefManager::keyFreeOpenCrateLobby);
    if (!store->HasKey(timerKey) || store->GetInt(flagKey) == 1) return std::nullopt;
    const std::optional<TimePoint> end = DateTimeCodec::FromText(store->GetString(timerKey));
    // An unreadable end time is treated as ended: the player gets the opening, not a stuck timer.
    const long long left = end ? std::chrono::duration_cast<std::chrono::seconds>(*end - now).count() : 0;
    // The cast drops fractions of a second: 90.4 seconds left counts as 90, and 0.6 counts as 0
    // and already grants the opening.
    if (left > 0) return LobbyMapRules::FormatFreeCrateCountdown(left);
    {
        ks::SettingsGroup group(*store);
        store->SetInt(flagKey, 1);
        store->DeleteKey(timerKey);
        group.Commit();
    }
    // Adding 0 leaves the count as it is. Without a profile the opening is still stored and only
    // this announcement is skipped.
    if (profile) profile->UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 0);
    return std::nullopt;
}
