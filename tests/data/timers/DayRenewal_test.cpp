/*
 * Checks when a profile treats a launch as a new day and renews its day count and free spins.
 * Launches run one after another on the same store, each with a fresh manager and profile, so only
 * what was saved carries over from one to the next. The last test asks DayPlayCounter directly for
 * its day and hour ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../profile/ProfileFixture.h"
#include "TimersFixture.h"
#include "data/timers/DayPlayCounter.h"

namespace {

using K = USER_DATA_SIMPLE;

// One launch of the game at a local time, and what the profile shows after it.
struct Launch {
    // The time is in milliseconds, as Local returns it; the two counts are those expected right
    // after Init, before the launch spends its spins.
    int64_t at;
    int dayPlay;
    int freeSpins;
};

struct RenewalCase {
    const char* name;
    std::vector<Launch> launches;
};

class DayRenewal : public ks::test::TimersFixture {
protected:
    // A launch: the profile starts on the store; then the player spends the day's spins down to 1.
    void RunLaunch(const Launch& l) {
        SetNow(l.at);
        DataManager manager;
        manager.dataShop = ks::test::RealCatalogue();
        UserProfileController profile;
        profile.Init(&manager);
        EXPECT_EQ(profile.dataPlayer.dayPlay, l.dayPlay);
        EXPECT_EQ(profile.dataPlayer.amountFreeSpinToday, l.freeSpins);
        // Leaves the count at 1 whatever it was: 5 changes by -4, 0 by +1. A later launch that
        // shows 1 was therefore not renewed, and one that shows 5 was.
        profile.UpdateBaseItem(K::AMOUNT_FREE_SPIN_TODAY, 1 - profile.dataPlayer.amountFreeSpinToday);
    }
};

TEST_F(DayRenewal, ANewDayIsALocalDateLaterThanTheSavedOneOnAClockThatOnlyGoesForward) {
    // The first renewal takes the day count from 0 to 2, the following one to 3. The two set-back
    // cases bound the rule: after one day back, returning to 10 March renews nothing, while after
    // a month back the very next date, 11 March, does.
    const std::vector<RenewalCase> cases = {
        {"no saved day: the first day renews nothing", {{Local(2026, 3, 10, 9), 0, 0}}},
        {"23:59 yesterday to 00:01 today, no day count yet",
         {{Local(2026, 3, 10, 23, 59), 0, 0}, {Local(2026, 3, 11, 0, 1), 2, 5}}},
        {"the same day", {{Local(2026, 3, 10, 8), 0, 0}, {Local(2026, 3, 10, 20), 0, 1}}},
        {"the clock set back a day renews nothing",
         {{Local(2026, 3, 10, 10), 0, 0}, {Local(2026, 3, 9, 10), 0, 1}, {Local(2026, 3, 10, 11), 0, 1}}},
        {"forward then back gives no second renewal",
         {{Local(2026, 3, 10, 10), 0, 0},
          {Local(2026, 3, 11, 10), 2, 5},
          {Local(2026, 3, 10, 12), 2, 1},
          {Local(2026, 3, 11, 11), 2, 1},
          {Local(2026, 3, 12, 0, 5), 3, 5}}},
        {"a clock that was a month ahead and is put right holds back a day at most",
         {{Local(2026, 4, 10, 10), 0, 0}, {Local(2026, 3, 10, 10), 0, 1}, {Local(2026, 3, 11, 10), 2, 5}}},
        {"across a year end", {{Local(2026, 12, 31, 22), 0, 0}, {Local(2027, 1, 1, 1), 2, 5}}},
    };
    for (const RenewalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same dates, so a day saved by one case would decide the first launch
        // of the next.
        store.DeleteAll();
        for (size_t i = 0; i < c.launches.size(); ++i) {
            SCOPED_TRACE("launch " + std::to_string(i + 1));
            RunLaunch(c.launches[i]);
        }
    }
}

TEST_F(DayRenewal, TheRenewalLandsAsOneGroupOrNotAtAll) {
    SetNow(Local(2026, 3, 10, 10));
    RunLaunch({Local(2026, 3, 10, 10), 0, 0});
    SetNow(Local(2026, 3, 11, 10));
    store.FailFromNextWrite();
    {
        DataManager manager;
        manager.dataShop = ks::test::RealCatalogue();
        UserProfileController profile;
        profile.Init(&manager);
        // With the writes failing, the profile in memory also keeps the old values: day count 0
        // and the 1 spin left by the first launch.
        EXPECT_EQ(profile.dataPlayer.dayPlay, 0);
        EXPECT_EQ(profile.dataPlayer.amountFreeSpinToday, 1);
    }
    store.Heal();
    // Later on the same date the renewal still comes, which shows that the failed attempt did not
    // use up the day.
    RunLaunch({Local(2026, 3, 11, 11), 2, 5});
}

struct RangeCase {
    const char* name;
    int64_t saved, now;
    int days, hours;
};

TEST_F(DayRenewal, DayAndHourRangesUseCalendarDatesAcrossYears) {
    // Days count date changes and hours count whole hours elapsed: 23:30 to 00:20 is 1 day but 0
    // hours, and 01:00 to 23:59 is 0 days but 22 hours.
    const RangeCase cases[] = {
        {"30 December to 2 January", Local(2026, 12, 30, 12), Local(2027, 1, 2, 12), 3, 72},
        {"late evening to early morning", Local(2026, 5, 1, 23, 30), Local(2026, 5, 2, 0, 20), 1, 0},
        {"within the day", Local(2026, 5, 1, 1), Local(2026, 5, 1, 23, 59), 0, 22},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        SetNow(c.saved);
        DayPlayCounter counter("testDayCounter");
        EXPECT_FALSE(counter.IsNextDayCome());
        SetNow(c.now);
        EXPECT_EQ(counter.GetDayRange(), c.days);
        EXPECT_EQ(counter.GetHourRange(), c.hours);
        EXPECT_EQ(counter.IsNextDayCome(), c.days > 0);
    }
}

}  // namespace
