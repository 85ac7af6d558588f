#include "data/profile/DateTimeCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using Fields = DateTimeCodec::LocalFields;

// Central European rules written out, so the daylight-saving change does not depend on the
// machine's time-zone database: clocks go from 02:00 to 03:00 on the last Sunday of March.
class DateTimeCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        if (old) oldTz_ = old;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", oldTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

struct KnownInstant {
    const char* what;
    Fields utc;
    long long stored;  // the decimal value the game writes for this instant
};

TEST_F(DateTimeCodecTest, KnownInstantsEncodeToTheirStoredNumbersAndBack) {
    const KnownInstant cases[] = {
        {"unix epoch", {1970, 1, 1, 0, 0, 0}, -8602016068854775808LL},
        {"before 1970", {1969, 7, 20, 20, 17, 40}, -8602157898254775808LL},
        {"leap day", {2024, 2, 29, 12, 0, 0}, -8584923988854775808LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto instant = DateTimeCodec::FromUtc(c.utc);
        EXPECT_EQ(DateTimeCodec::Encode(instant), c.stored);
        EXPECT_EQ(DateTimeCodec::ToText(instant), std::to_string(c.stored));
        auto back = DateTimeCodec::FromText(std::to_string(c.stored));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, instant);
    }
}

TEST_F(DateTimeCodecTest, LeapDayReadsBackAsTheSameLocalDate) {
    const Fields local{2024, 2, 29, 23, 30, 0, 60};  // day 60 of a leap year
    auto back = DateTimeCodec::FromText(DateTimeCodec::ToText(DateTimeCodec::FromLocal(local)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(DateTimeCodec::ToLocal(*back), local);
}

TEST_F(DateTimeCodecTest, LocalTimesAcrossTheSpringChangeStoreTheirTrueInstants) {
    // 01:30 is still winter time (UTC+1), 03:30 already summer time (UTC+2): two wall hours apart,
    // one real hour apart.
    const Fields before{2021, 3, 28, 1, 30, 0, 87};
    const Fields after{2021, 3, 28, 3, 30, 0, 87};
    const auto a = DateTimeCodec::FromLocal(before);
    const auto b = DateTimeCodec::FromLocal(after);
    EXPECT_EQ(DateTimeCodec::Encode(a), -8585847154854775808LL);  // 00:30 UTC
    EXPECT_EQ(DateTimeCodec::Encode(b), -8585847118854775808LL);  // 01:30 UTC
    EXPECT_EQ(DateTimeCodec::ToLocal(*DateTimeCodec::FromText(DateTimeCodec::ToText(a))), before);
    EXPECT_EQ(DateTimeCodec::ToLocal(*DateTimeCodec::FromText(DateTimeCodec::ToText(b))), after);
}

TEST_F(DateTimeCodecTest, StoredValuesAreAlwaysNegative) {
    for (const Fields& f : {Fields{1900, 1, 1}, Fields{2000, 6, 15, 12}, Fields{2200, 12, 31, 23, 59, 59}})
        EXPECT_LT(DateTimeCodec::Encode(DateTimeCodec::FromLocal(f)), 0);
}

TEST_F(DateTimeCodecTest, TextThatIsNotAStoredNumberReadsAsAbsent) {
    const char* garbage[] = {
        "",
        "abc",
        "-8584923988854775808x",
        " -8584923988854775808",
        "-8584923988854775808 ",
        "1.5",
        "-",
        "99999999999999999999999",
        "-9223372036854775809",
        // Ticks beyond 9999-12-31 with the local mark.
        "-6067993060854775808",
        // Year 1: valid in the stored form but before anything a time point can hold.
        "-9223372036854775808",
    };
    for (const char* text : garbage)
        EXPECT_FALSE(DateTimeCodec::FromText(text).has_value()) << "\"" << text << "\"";
}

TEST_F(DateTimeCodecTest, UnmarkedUtcValueReadsAsTheSameInstant) {
    // A value without the local mark is plain UTC ticks; it still names the same instant.
    auto back = DateTimeCodec::FromText("638448048000000000");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, DateTimeCodec::FromUtc({2024, 2, 29, 12, 0, 0}));
}

}  // namespace
