#pragma once
#include <cstdint>

#include "platform/core/WallClock.h"

class InAppPurchaseController;

// The offer popup's statics that other screens read. Its layer comes with the shop.
class IAPPackController {
public:
    static constexpr int DAY_SHOW_STARTER_PACK = 3;
    static constexpr const char* KEY_COUNTER_IAP_STARTER_PACK = "KEY_COUNTER_IAP_STARTER_PACK";
    static constexpr const char* KEY_CHECK_IF_STILL_SHOW_STARTER_PACK =
        "KEY_CHECK_IF_STILL_SHOW_STARTER_PACK";
    // The starter offer's countdown, in hours.
    static double thresholdTime;
    // Levels lost in this run (not saved).
    static int counterMapLost;
    // The store controller the popup asks (set by the game's services; null before).
    static InAppPurchaseController* store;

    // The popup may be offered: the player reached past level index 4 and the store is up.
    static bool IsAllowShow();
    // The starter offer is still on: not expired and not bought.
    static bool IsShowStarterPack();
    // Calendar days from the window's opening to now (local dates; across a year end it counts on).
    static int DaysSinceOpened(const ks::LocalDateTime& opened, const ks::LocalDateTime& now);
    // The starter window has ended for good: more than DAY_SHOW_STARTER_PACK calendar days on.
    static bool IsStarterWindowOver(const ks::LocalDateTime& opened, const ks::LocalDateTime& now) {
        return DaysSinceOpened(opened, now) > DAY_SHOW_STARTER_PACK;
    }
    static void ResetStatics();
};
