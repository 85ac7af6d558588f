/*
 * Checks how PlayerPrefManager turns game values into entries of a ks::Settings store and back.
 * The key texts are compared without a store; the other tests use the fixture, which opens a real
 * store in a scratch folder, installs it as the shared instance behind the manager's static calls
 * and captures log lines. Several tests write through the manager and read the store directly, or
 * the reverse, so a mistake shared by a setter and its getter still shows. The installed instance
 * and the log sink are global, so the fixture puts both back after each test.
 */
#include "data/profile/PlayerPrefManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace fs = std::filesystem;

namespace {

// A real settings store in a scratch folder, installed as the game's store, with log lines captured.
class PlayerPrefManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = UniqueTestDir("ks_prefs");
        fs::remove_all(dir_);
        auto opened = ks::Settings::Open(dir_.string());
        // A failure here skips the test body, but TearDown still runs, with store_ null and the
        // sink not yet set.
        ASSERT_NE(opened.store, nullptr) << opened.message;
        store_ = std::move(opened.store);
        ks::Settings::SetInstance(store_.get());
        ks::Log::SetQuiet(true);
        // The line is copied into a string because the view need not outlive the call. The sink
        // holds `this`, so it has to be removed before the fixture is destroyed.
        ks::Log::SetSink([this](ks::LogLevel, std::string_view m) { lines_.emplace_back(m); });
    }
    void TearDown() override {
        ks::Log::SetSink({});
        ks::Log::SetQuiet(false);
        // The store is uninstalled while it still exists, then closed, and only then is its folder
        // removed. Closing it first would leave the shared instance pointing at a destroyed store.
        ks::Settings::SetInstance(nullptr);
        store_.reset();
        fs::remove_all(dir_);
    }

    fs::path dir_;
    std::unique_ptr<ks::Settings> store_;
    std::vector<std::string> lines_;
};

// Saved values are found by these texts alone, so changing one letter would orphan what is already
// stored. The uneven prefixes (`KeyQuantityItem` beside `keyQuantityCharacter`) are therefore part
// of the format. Numbers are appended as they come: level -1 gives `keyLevelLost_-1`.
TEST(PlayerPrefKeysTest, KeyTextsAreExactlyTheStoredOnes) {
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::DIAMOND), "keyDataUserDIAMOND"},
        {PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::COIN), "keyDataUserCOIN"},
        {PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::IS_BOUGHT_STARTER_PACK),
         "keyDataUserIS_BOUGHT_STARTER_PACK"},
        {PlayerPrefManager::KeyQuantityCharacter(2), "keyQuantityCharacter2"},
        {PlayerPrefManager::KeyQuantityAchivement(546), "keyQuantityAchivement546"},
        {PlayerPrefManager::KeyQuantityItem(100), "KeyQuantityItem100"},
        {PlayerPrefManager::KeyLevelItem(100, 0), "keyItemLevel_Id100Index0"},
        {PlayerPrefManager::KeyRankItem(903, 0), "keyItemRank_Id903Index0"},
        {PlayerPrefManager::KeyItemEquippingID(5), "keyItemEquippingID_5"},
        {PlayerPrefManager::KeyLevelPlayed(0), "keyLevelPlayed_0"},
        {PlayerPrefManager::KeyLevelWon(3), "keyLevelWinned_3"},
        {PlayerPrefManager::KeyLevelLost(-1), "keyLevelLost_-1"},
        {PlayerPrefManager::KeyFirstTimeUpdate("1.1"), "KeyFirstTimeUpdate1.1"},
        {PlayerPrefManager::KeyTryAmountItem(104), "UIUpgradeKeyTryAmountItem_104"},
        {std::string(PlayerPrefManager::keyFirstTimePlay), "KeyFirstTimePlayGame"},
        {std::string(PlayerPrefManager::keySettingMusic), "keySettingMusic"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(PlayerPrefManagerTest, ValuesLandUnderTheirKeys) {
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::DIAMOND, 100);
    PlayerPrefManager::SetLevelItem(100, 0, 7);
    PlayerPrefManager::SetIdItemEquipment(0, 104);
    PlayerPrefManager::SetStateLevelWon(3);
    // The default -1 differs from the values written above, so a value that landed under another
    // key cannot pass by chance.
    EXPECT_EQ(store_->GetInt("keyDataUserDIAMOND", -1), 100);
    EXPECT_EQ(store_->GetInt("keyItemLevel_Id100Index0", -1), 7);
    EXPECT_EQ(store_->GetInt("keyItemEquippingID_0", -1), 104);
    EXPECT_EQ(store_->GetInt("keyLevelWinned_3", -1), 1);
    EXPECT_EQ(PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::COIN), 0);  // fresh install
}

TEST_F(PlayerPrefManagerTest, BooleansReadTrueOnlyWhenEqualToOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, read] : cases) {
        store_->SetInt("keyLevelPlayed_4", stored);
        EXPECT_EQ(PlayerPrefManager::GetStateLevelPlayed(4), read) << stored;
    }
    // Nothing is stored for level 9, so the default decides: false without a second argument, true
    // when it is 1.
    EXPECT_FALSE(PlayerPrefManager::GetStateLevelLost(9));
    EXPECT_TRUE(PlayerPrefManager::GetStateLevelLost(9, 1));
}

// No entry and a stored 1 both mean pending; marking the version writes 0, not 1.
TEST_F(PlayerPrefManagerTest, VersionMarkerIsPendingUntilMarked) {
    EXPECT_TRUE(PlayerPrefManager::IsFirstTimeUpdate("1.1"));
    store_->SetInt("KeyFirstTimeUpdate1.1", 1);
    EXPECT_TRUE(PlayerPrefManager::IsFirstTimeUpdate("1.1"));
    PlayerPrefManager::MarkAsNotFirstTimeUpdate("1.1");
    EXPECT_FALSE(PlayerPrefManager::IsFirstTimeUpdate("1.1"));
    EXPECT_EQ(store_->GetInt("KeyFirstTimeUpdate1.1", -1), 0);
}

TEST_F(PlayerPrefManagerTest, CorruptIndicesFallBackToTheDefaultWithOneLogLine) {
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int want;
    };
    // The three rank rows share one key and the last of them stores 4, which the unchecked read
    // after the loop expects to find, so that row must stay last among them.
    const Case cases[] = {
        {"keyItemRank_Id104Index0", 5, [] { return PlayerPrefManager::GetRankItemChecked(104, 0); }, 0},
        {"keyItemRank_Id104Index0", -1, [] { return PlayerPrefManager::GetRankItemChecked(104, 0); }, 0},
        {"keyItemRank_Id104Index0", 4, [] { return PlayerPrefManager::GetRankItemChecked(104, 0); }, 4},
        {"keyItemLevel_Id104Index0", 41, [] { return PlayerPrefManager::GetLevelItemChecked(104, 0); }, 0},
        {"keyItemLevel_Id104Index0", 40, [] { return PlayerPrefManager::GetLevelItemChecked(104, 0); }, 40},
        {"keyItemEquippingID_2", 700, [] { return PlayerPrefManager::GetIdItemEquipmentChecked(2); }, 0},
        {"keyItemEquippingID_2", 603, [] { return PlayerPrefManager::GetIdItemEquipmentChecked(2); }, 603},
        {"keyItemEquippingID_0", 117, [] { return PlayerPrefManager::GetIdItemEquipmentChecked(0); }, 0},
        {"keyDataUserCURRENT_LEVEL", 3,
         [] { return PlayerPrefManager::GetDataUserSimpleInRange(USER_DATA_SIMPLE::CURRENT_LEVEL, 0, 2); },
         0},
        {"keyOnlineTaskSaveIndexReward", 9,
         [] { return PlayerPrefManager::GetIntInRange("keyOnlineTaskSaveIndexReward", 0, 5, 0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        lines_.clear();
        store_->SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(), c.want);
        // This works because no bad row stores the fallback 0 itself. Rank 5 wants 0, so one line
        // is due; rank 4 wants 4, so none is.
        const bool corrupt = c.want != c.stored;
        EXPECT_EQ(lines_.size(), corrupt ? 1u : 0u);
        // A failed EXPECT does not stop the test, so the first line is looked at only if there is
        // one.
        if (corrupt && !lines_.empty()) {
            EXPECT_NE(lines_[0].find(c.key), std::string::npos);
        }
    }
    // The unchecked reads still give what is stored, as the profile loader expects.
    EXPECT_EQ(PlayerPrefManager::GetRankItem(104, 0), 4);
}

TEST_F(PlayerPrefManagerTest, DateTimeRoundTripsAndGarbageReadsAsAbsent) {
    const auto instant = DateTimeCodec::FromUtc({2024, 2, 29, 12, 0, 0});
    EXPECT_FALSE(PlayerPrefManager::GetDateTime("dayPlayCounterMain").has_value());
    PlayerPrefManager::SetDateTime("dayPlayCounterMain", instant);
    // The text is pinned as well as the round trip: a codec changed the same way in both
    // directions would still round-trip, while dates saved earlier would no longer read back.
    EXPECT_EQ(store_->GetString("dayPlayCounterMain"), "-8584923988854775808");
    EXPECT_EQ(PlayerPrefManager::GetDateTime("dayPlayCounterMain"), instant);

    // "12 34" begins with a number, so a parser that stopped at the first character it could not
    // use would wrongly accept it.
    for (const char* garbage : {"yesterday", "", "12 34"}) {
        lines_.clear();
        store_->SetString("KEY_COUNTER_IAP_STARTER_PACK", garbage);
        EXPECT_FALSE(PlayerPrefManager::GetDateTime("KEY_COUNTER_IAP_STARTER_PACK").has_value()) << garbage;
        EXPECT_EQ(lines_.size(), 1u);
    }
    // A date-time stored as an int by some older build is not text: absent too.
    store_->DeleteKey("keySaveDayPlayCounterTaskOnline");
    store_->SetInt("keySaveDayPlayCounterTaskOnline", 5);
    EXPECT_FALSE(PlayerPrefManager::GetDateTime("keySaveDayPlayCounterTaskOnline").has_value());
}

TEST_F(PlayerPrefManagerTest, ValuesSurviveReopeningTheStore) {
    PlayerPrefManager::SetQuantityItem(104, 1);
    PlayerPrefManager::SetStateLevelPlayed(0);
    // The first store is closed before the same folder is opened again, so the values below have
    // to come from disk and not from the old object's memory.
    ks::Settings::SetInstance(nullptr);
    store_.reset();
    auto reopened = ks::Settings::Open(dir_.string());
    ASSERT_NE(reopened.store, nullptr) << reopened.message;
    store_ = std::move(reopened.store);
    ks::Settings::SetInstance(store_.get());
    EXPECT_EQ(PlayerPrefManager::GetQuantityItem(104), 1);
    EXPECT_TRUE(PlayerPrefManager::GetStateLevelPlayed(0));
}

}  // namespace
