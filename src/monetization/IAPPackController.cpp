#include "monetization/IAPPackController.h"

#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "monetization/InAppPurchaseController.h"
#include "platform/storage/Settings.h"

double IAPPackController::thresholdTime = 72;
int IAPPackController::counterMapLost = 0;
InAppPurchaseController* IAPPackController::store = nullptr;

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DayNumber(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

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
    return static_cast<int>(DayNumber(now.year, now.month, now.day) -
                            DayNumber(opened.year, opened.month, opened.day));
}

void IAPPackController::ResetStatics() {
    thresholdTime = 72;
    counterMapLost = 0;
    store = nullptr;
}
