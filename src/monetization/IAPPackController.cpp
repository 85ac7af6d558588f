#include "monetization/IAPPackController.h"

#include "data/profile/DataManager.h"
#include "data/profile/DateTimeCodec.h"
#include "data/profile/UserProfileController.h"
#include "monetization/InAppPurchaseController.h"
#include "platform/storage/Settings.h"

double IAPPackController::thresholdTime = 72;
int IAPPackController::counterMapLost = 0;
InAppPurchaseController* IAPPackController::store = nullptr;

bool IAPPackController::IsAllowShow() {
    const DataManager* dm = DataManager::instance;
    if (!dm || !dm->userProfile || !store || !store->IsInitialized()) return false;
    // The player data's own field: GetBaseItem counts only the counted kinds and reads 0 for this one.
    return dm->userProfile->dataPlayer.lastLevelReached > 4;
}

bool IAPPackController::IsShowStarterPack() {
    const DataManager* dm = DataManager::instance;
    const ks::Settings* s = ks::Settings::Instance();
    if (!dm || !dm->userProfile || !s) return false;
    return s->GetInt(KEY_CHECK_IF_STILL_SHOW_STARTER_PACK) == 0 &&
           !dm->userProfile->dataPlayer.isBoughtStarterPack;
}

int IAPPackController::DaysSinceOpened(const ks::LocalDateTime& opened, const ks::LocalDateTime& now) {
    // By calendar date, not by the day of the year: 30 December to 3 January is 4 days.
    return static_cast<int>(DateTimeCodec::DaysFromCivil(now.year, now.month, now.day) -
                            DateTimeCodec::DaysFromCivil(opened.year, opened.month, opened.day));
}

void IAPPackController::ResetStatics() {
    thresholdTime = 72;
    counterMapLost = 0;
    store = nullptr;
}
