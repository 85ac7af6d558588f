/*
 * Puts a test's own store and clock behind the process-wide ks::Settings and ks::WallClock, and
 * takes them out again afterwards. A derived fixture that overrides SetUp or TearDown has to call
 * these versions, first on the way in and last on the way out, so that its own work finds both in
 * place.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "FailingSettings.h"
#include "data/timers/ProfileClock.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/storage/Settings.h"

namespace ks::test {

// A fresh in-memory store and a wall clock the test moves.
class TimersFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ks::Log::SetQuiet(true);
        ks::Settings::SetInstance(&store);
        // The source reads nowMillis at each call, so changing the field moves the clock at once.
        // It captures this fixture, which is why TearDown has to replace it.
        ks::WallClock::SetSource([this] { return nowMillis; });
    }
    void TearDown() override {
        ks::WallClock::SetSource({});
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }

    // Milliseconds at a local date and time of the machine's time zone.
    static int64_t Local(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        ks::LocalDateTime t;
        t.year = year;
        t.month = month;
        t.day = day;
        t.hour = hour;
        t.minute = minute;
        t.second = second;
        return ks::WallClock::FromLocal(t);
    }
    void SetNow(int64_t millis) { nowMillis = millis; }
    void Advance(std::chrono::milliseconds d) { nowMillis += d.count(); }
    static ProfileClock::TimePoint AtMillis(int64_t millis) {
        return ProfileClock::TimePoint(
            std::chrono::duration_cast<ProfileClock::Duration>(std::chrono::milliseconds(millis)));
    }

    FailingSettings store;
    int64_t nowMillis = 0;
};

}  // namespace ks::test
