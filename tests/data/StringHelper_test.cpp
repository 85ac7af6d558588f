/*
 * Checks the text templates and rank names that the screens show, by comparing StringHelper's
 * results with complete expected strings.
 */
#include "data/profile/StringHelper.h"

#include <gtest/gtest.h>

namespace {

// `{0:00}` pads to at least two digits and never cuts: 5 gives 05 and 75 stays 75. The minus sign
// is not counted, so -3 gives -03. A placeholder it cannot read, such as `{0:0a}` or a lone brace,
// is copied unchanged.
TEST(StringHelperTest, FormatsPlaceholdersLikeTheScreensUseThem) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {StringHelper::Format(StringHelper::KEY_TIME_FORMAT, 5, 7), "05:07"},
        {StringHelper::Format(StringHelper::KEY_TIME_FORMAT, 75, 5), "75:05"},
        {StringHelper::Format(StringHelper::TIME_FORMAT, 71, 59, 0), "71:59:00"},
        {StringHelper::Format(StringHelper::KEY_TIME_FORMAT_WITH_COUNTDOWN, 9, 3), "Countdown : 09:03"},
        {StringHelper::Format(StringHelper::PLUS_NUMBER, -20), "+-20"},
        {StringHelper::Format(StringHelper::FORMAT_NAME_ITEM_N_LEVEL, "61DB0C", "AK47", 3, 25),
         "<#61DB0C>AK47</color>\nLevel : 3/25"},
        {StringHelper::Format(StringHelper::CONTENT_GET__CASH, 500), "You have 500 cashes"},
        // A placeholder with no argument stays visible instead of reading past the arguments.
        {StringHelper::Format("{0} and {1}", 1), "1 and {1}"},
        {StringHelper::Format("{x} {0:0a} {", 1), "{x} {0:0a} {"},
        {StringHelper::Format("{0:00}", -3), "-03"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StringHelperTest, RankNamesByRankWithCommonForInvalidRanks) {
    const char* names[] = {"Common", "Great", "Rare", "Legend", "Royal"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(StringHelper::GetRankName(r), names[r]);
    // The valid ranks are 0 to 4, so 5 and -1 are the nearest values outside on either side.
    EXPECT_EQ(StringHelper::GetRankName(5), "Common");
    EXPECT_EQ(StringHelper::GetRankName(-1), "Common");
}

}  // namespace
