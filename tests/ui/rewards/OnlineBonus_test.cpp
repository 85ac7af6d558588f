#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "RewardsFixture.h"
#include "data/timers/PlayTimeRecorder.h"
#include "ui/rewards/OnlineBonusController.h"

namespace {

using namespace std::chrono_literals;

// Makes today's play time exactly `seconds` (the saved part takes what this run has not saved).
void SetPlayedToday(RewardsFixture& f, long long seconds) {
    const long long unsaved = static_cast<long long>(std::floor(f.data->playTime->GetUnsavedSeconds()));
    const int saved = f.profile().dataPlayer.timePlaySavedInSecond;
    f.profile().UpdateBaseItem(USER_DATA_SIMPLE::TIME_PLAY_SAVED,
                               static_cast<int>(seconds - unsaved - saved));
}

OnlineBonusController* OpenBonus(RewardsFixture& f) {
    if (!f.Tap("BtnTaskOnline")) return nullptr;
    f.Step(10);
    return f.Layer<OnlineBonusController>();
}

bool ClaimsOn(RewardsFixture& f, OnlineBonusController& bonus) {
    bonus.UpdateButtons();
    const bool plain = f.Tappable("BtnClaim");
    EXPECT_EQ(f.Tappable("BtnClaimX2"), plain) << "both buttons follow the same rule";
    return plain;
}

struct ReadyCase {
    const char* name;
    int claimed;
    long long played;
    bool on;
};

// The catalogue's checkpoints are at 5 and 15 minutes (then 30, 60, 120): the buttons turn on at
// the whole minute, and stay off once everything is claimed.
TEST(OnlineBonus, TheClaimButtonsTurnOnAtTheNextCheckpoint) {
    const ReadyCase cases[] = {{"4:59, none claimed", 0, 299, false}, {"5:00, none claimed", 0, 300, true},
                               {"14:59, one claimed", 1, 899, false}, {"15:00, one claimed", 1, 900, true},
                               {"15:00, two claimed", 2, 900, false}, {"all claimed", 5, 100000, false}};
    for (const ReadyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsFixture f;
        ASSERT_TRUE(f.Open());
        OnlineBonusController* bonus = OpenBonus(f);
        ASSERT_TRUE(bonus);
        OnlineBonusController::SetIndexReward(c.claimed);
        SetPlayedToday(f, c.played);
        EXPECT_EQ(ClaimsOn(f, *bonus), c.on);
        EXPECT_EQ(OnlineBonusController::IsHaveRewardToReceived(), c.on);
    }
}

// Claims go in order and each pays once; the doubled one pays twice its amounts after the video.
TEST(OnlineBonus, EachCheckpointPaysOnceAndTheVideoDoublesIt) {
    RewardsFixture f;
    ASSERT_TRUE(f.Open());
    OnlineBonusController* bonus = OpenBonus(f);
    ASSERT_TRUE(bonus);
    SetPlayedToday(f, 15 * 60);
    f.Seconds(1.1);  // the buttons follow the time once a second
    const int coins = f.Get(USER_DATA_SIMPLE::COIN), gems = f.Get(USER_DATA_SIMPLE::DIAMOND);
    ASSERT_TRUE(f.Tap("BtnClaim"));
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN), coins + 200);
    EXPECT_EQ(OnlineBonusController::GetIndexReward(), 1);
    EXPECT_TRUE(f.Shown("ObjReceived")) << "the first row is marked";

    ASSERT_TRUE(f.Tap("BtnClaimX2"));
    f.Step(2);
    ASSERT_TRUE(f.service->IsShowing());
    // A plain claim while the video runs pays nothing more.
    EXPECT_FALSE(f.Tappable("BtnClaim"));
    EXPECT_FALSE(f.Tappable("BtnClaimX2"));
    bonus->OnClickClaim();
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN), coins + 200);
    ASSERT_TRUE(f.StepUntil([&] { return OnlineBonusController::GetIndexReward() == 2; }, 900));
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN), coins + 200 + 800);
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::DIAMOND), gems + 10);
    f.Seconds(3);
    EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN), coins + 1000) << "one payout per video";
    EXPECT_FALSE(ClaimsOn(f, *bonus)) << "30 minutes are not reached";
}

// A doubled payout for a checkpoint that is no longer next (or not reached) pays nothing: the
// checkpoint is the one tapped, not whichever is next when the video pays.
TEST(OnlineBonus, ALatePayoutForAnotherCheckpointPaysNothing) {
    const struct {
        const char* name;
        int index;
        int claimed;
        long long played;
        bool pays;
    } cases[] = {{"still next and reached", 1, 1, 900, true},
                 {"already claimed", 0, 1, 900, false},
                 {"next but not reached", 2, 2, 900, false},
                 {"past the end", 5, 5, 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsFixture f;
        ASSERT_TRUE(f.Open());
        OnlineBonusController* bonus = OpenBonus(f);
        ASSERT_TRUE(bonus);
        OnlineBonusController::SetIndexReward(c.claimed);
        SetPlayedToday(f, c.played);
        const int coins = f.Get(USER_DATA_SIMPLE::COIN);
        EXPECT_EQ(bonus->ClaimAt(c.index, 2), c.pays);
        EXPECT_EQ(f.Get(USER_DATA_SIMPLE::COIN) > coins, c.pays);
        EXPECT_EQ(OnlineBonusController::GetIndexReward(), c.pays ? c.claimed + 1 : c.claimed);
    }
}

// A new calendar day resets the claims and the day's play time before the lobby asks whether a
// reward waits, so yesterday's minutes never open today's popup.
TEST(OnlineBonus, ANewDayResetsBeforeTheLobbyAsks) {
    RewardsFixture f;
    ASSERT_TRUE(f.Open());
    ASSERT_TRUE(OpenBonus(f));
    OnlineBonusController::SetIndexReward(2);
    SetPlayedToday(f, 40 * 60);
    ASSERT_TRUE(OnlineBonusController::IsHaveRewardToReceived()) << "30 minutes are reached today";
    f.Forward(24h);
    EXPECT_FALSE(OnlineBonusController::IsHaveRewardToReceived());
    EXPECT_EQ(OnlineBonusController::GetIndexReward(), 0);
    EXPECT_LT(OnlineBonusController::PlaySecondsToday(), 60);
    EXPECT_EQ(f.StoredInt(OnlineBonusController::keyOnlineTaskSaveIndexReward), 0);
}

// With a checkpoint waiting, the lobby opens the popup by itself when it shows.
TEST(OnlineBonus, TheLobbyOpensThePopupWhenACheckpointWaits) {
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        RewardsFixture f;
        SetPlayedToday(f, waiting ? 6 * 60 : 60);
        ASSERT_TRUE(f.Open());
        f.Step(10);
        EXPECT_EQ(f.IsCurrent(UICanvasKey::TASK_ONLINE_POPUP), waiting);
    }
}

// Minutes are not wrapped at the hour.
TEST(OnlineBonus, TheTimeLabelCountsWholeMinutes) {
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {4505, "75:05"}, {360000, "6000:00"}, {-5, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(OnlineBonusController::FormatPlayTime(c.seconds), c.text) << c.seconds;
    RewardsFixture f;
    ASSERT_TRUE(f.Open());
    OnlineBonusController* bonus = OpenBonus(f);
    ASSERT_TRUE(bonus);
    SetPlayedToday(f, 4505);
    bonus->UpdateEachSecond();
    EXPECT_EQ(f.TextOf("TxtOnlineTime"), "75:05");
}

}  // namespace
