/*
 * Starts the player profile over prepared stores and checks what ends up in memory, on disk and in
 * the log. Each test installs a store, calls Start, which builds a new data manager and profile
 * and runs Init, then compares dataPlayer with the store's own entries. Tests about loading use a
 * real store in a scratch folder; tests about failed writes use FailingSettings, which can refuse
 * writes from a chosen one on. The store is installed through a global pointer, so it must be in
 * place before Start and be uninstalled before it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FailingSettings.h"
#include "TestDir.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/ProfileSave.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace fs = std::filesystem;

namespace {

const std::string kFlag(PlayerPrefManager::keyFirstTimePlay);
const std::string kCoin = PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::COIN);
const std::string kGems = PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::DIAMOND);
// Unlike coins or gems, this key alone does not count as a profile: the "only the chosen level"
// case still expects the set-up to run.
const std::string kChosenLevel = PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::CURRENT_LEVEL);

bool HasLineWith(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The profile as the game starts it: a data manager with the real catalogue, over whichever store
// the test installs. Log lines are captured.
class ProfileStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Filled while still mutable, then kept as a pointer to const, so the tests can share one
        // catalogue without changing it for each other.
        auto loaded = std::make_shared<DataShopController>();
        ContentReport report;
        CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *loaded, report);
        shop_ = loaded;
    }
    static void TearDownTestSuite() { shop_.reset(); }

    void SetUp() override {
        ks::Log::SetQuiet(true);
        ks::Log::SetSink([this](ks::LogLevel level, std::string_view m) {
            // Lines below Warning are dropped, so the tests see only complaints and not ordinary
            // progress messages.
            if (level >= ks::LogLevel::Warning) lines.emplace_back(m);
        });
    }
    void TearDown() override {
        CloseRealStore();
        ks::Log::SetSink({});
        ks::Log::SetQuiet(false);
    }

    // Works with no store open, as in the tests that use FailingSettings: resetting a null pointer
    // does nothing and an empty dir_ is skipped. Calling it twice is fine too, which happens when
    // a test closes its last store and TearDown follows.
    void CloseRealStore() {
        ks::Settings::SetInstance(nullptr);
        realStore_.reset();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    ks::Settings& OpenRealStore() {
        dir_ = UniqueTestDir("ks_profile");
        fs::remove_all(dir_);
        // An earlier real store must be closed by now; this assignment would otherwise destroy it
        // while it was still the installed instance.
        realStore_ = ks::Settings::Open(dir_.string()).store;
        ks::Settings::SetInstance(realStore_.get());
        return *realStore_;
    }

    // A fresh run: a new data manager and profile, started on the installed store.
    UserProfileController& Start() {
        manager_ = std::make_unique<DataManager>();
        // The catalogue has to be in the manager before Init receives it.
        manager_->dataShop = shop_;
        // The previous profile dies here together with its dataPlayer, so a reference taken from
        // an earlier Start must no longer be used.
        profile_ = std::make_unique<UserProfileController>();
        profile_->Init(manager_.get());
        return *profile_;
    }

    // Gives null when the list has no such gun. A gun with quantity 0 is still listed: the
    // negative-count case for item 100 reads its quantity through this pointer.
    static const WeaponInventory* Gun(const DataPlayer& p, int id) {
        for (const WeaponInventory& g : p.listGunInventory)
            if (g.id == id) return &g;
        return nullptr;
    }
    // Being listed is not enough; a character with quantity 0 is not owned.
    static bool OwnsCharacter(const DataPlayer& p, int id) {
        return std::any_of(p.listInventoryCharacter.begin(), p.listInventoryCharacter.end(),
                           [id](const CharacterInventory& c) { return c.id == id && c.quantity > 0; });
    }
    // The whole starting profile, in memory.
    static void ExpectStartingProfile(const DataPlayer& p) {
        EXPECT_EQ(p.coin, 1000);
        EXPECT_EQ(p.diamond, 100);
        EXPECT_EQ(p.currentChooseCharacterID, 1);
        EXPECT_TRUE(OwnsCharacter(p, 1));
        // Returns from this helper before a null could be dereferenced, but the calling test goes
        // on.
        ASSERT_NE(Gun(p, 100), nullptr);
        EXPECT_EQ(Gun(p, 100)->quantity, 1);
        EXPECT_EQ(p.arrayItemEquipping[0], 100);
    }

    std::vector<std::string> lines;

private:
    static inline std::shared_ptr<const DataShopController> shop_;
    fs::path dir_;
    std::unique_ptr<ks::Settings> realStore_;
    std::unique_ptr<DataManager> manager_;
    std::unique_ptr<UserProfileController> profile_;
};

// What a store holds before the start, and whether the first-play set-up may run over it.
struct FlagCase {
    const char* name;
    std::function<void(ks::Settings&)> prepare;
    bool setUpRuns;
    // Expected in the loaded profile and in the store alike. Cases that store neither key expect
    // 0, because a missing entry reads as 0.
    int coins, gems;
};

// The rule behind the table is that an unreadable or missing flag starts the set-up only if no
// other profile entry exists. A lone item level of 3 is enough to block it, leaving 0 coins
// instead of 1000. The amounts 55555 and 777 differ from the starting 1000 and 100, so an
// overwrite would show.
const FlagCase kFlagCases[] = {
    {"fresh store", [](ks::Settings&) {}, true, 1000, 100},
    {"flag holds text beside a profile",
     [](ks::Settings& s) {
         s.SetString(kFlag, "x");
         s.SetInt(kCoin, 55555);
         s.SetInt(kGems, 777);
     },
     false, 55555, 777},
    {"flag deleted beside a profile",
     [](ks::Settings& s) {
         s.SetInt(kCoin, 55555);
         s.SetInt(kGems, 777);
     },
     false, 55555, 777},
    {"flag holds 0 beside a profile",
     [](ks::Settings& s) {
         s.SetInt(kFlag, 0);
         s.SetInt(kCoin, 55555);
         s.SetInt(kGems, 777);
     },
     false, 55555, 777},
    {"no flag, only an upgraded item",
     [](ks::Settings& s) { s.SetInt(PlayerPrefManager::KeyLevelItem(104, 0), 3); }, false, 0, 0},
    {"no flag, only a won level", [](ks::Settings& s) { s.SetInt(PlayerPrefManager::KeyLevelWon(2), 1); },
     false, 0, 0},
    {"flag holds text and nothing else", [](ks::Settings& s) { s.SetString(kFlag, "x"); }, true, 1000, 100},
    // The command line's level choice is stored before the profile starts.
    {"only the chosen level", [](ks::Settings& s) { s.SetInt(kChosenLevel, 2); }, true, 1000, 100},
    {"flag set and a profile",
     [](ks::Settings& s) {
         s.SetInt(kFlag, 1);
         s.SetInt(kCoin, 55555);
         s.SetInt(kGems, 777);
     },
     false, 55555, 777},
};

TEST_F(ProfileStart, FirstPlaySetUpRunsOnlyOnAStoreWithNoProfileAndNeverOverwritesOne) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.name);
        ks::Settings& store = OpenRealStore();
        c.prepare(store);
        // Taken before Start, so it tells only what the case itself stored.
        const bool chosenBefore = store.HasKey(kChosenLevel);
        lines.clear();
        const DataPlayer& p = Start().dataPlayer;
        EXPECT_EQ(p.coin, c.coins);
        EXPECT_EQ(p.diamond, c.gems);
        EXPECT_EQ(store.GetInt(kCoin), c.coins);
        EXPECT_EQ(store.GetInt(kGems), c.gems);
        EXPECT_EQ(store.GetInt(kFlag), 1) << "the flag is set (again) in every case";
        if (c.setUpRuns) {
            ExpectStartingProfile(p);
        }
        if (chosenBefore) {
            EXPECT_EQ(p.currentLevel, 2);
        }
        EXPECT_FALSE(ProfileSave::IsSaveFailed());
        // The repaired flag makes the next start an ordinary one: nothing more to say.
        lines.clear();
        // The same store is still installed, so this start reads the flag the first one wrote.
        Start();
        EXPECT_FALSE(HasLineWith(lines, "first-play flag")) << (lines.empty() ? "" : lines.front());
        CloseRealStore();
    }
}

// Two separate lines are expected: one for the text that is not an int, and one for the decision
// to keep the profile.
TEST_F(ProfileStart, KeepingAProfileOverABadFlagIsLogged) {
    ks::Settings& store = OpenRealStore();
    store.SetString(kFlag, "x");
    store.SetInt(kCoin, 55555);
    Start();
    EXPECT_TRUE(HasLineWith(lines, "first-play flag \"KeyFirstTimePlayGame\" is missing or unreadable"));
    EXPECT_TRUE(HasLineWith(lines, "stored \"KeyFirstTimePlayGame\" = \"x\" is not an int"));
}

// A disk that fills up at any write of the set-up: nothing of it lands, the loss is reported, the
// player still gets the starting profile for this run, and the next start sets it up whole.
TEST_F(ProfileStart, FirstPlaySetUpThatCannotBeSavedLeavesNothingHalfWrittenAndSaysSo) {
    int setUpWrites = 0;
    {
        // A run without failures counts the writes, so the loop below follows the set-up when
        // writes are added or removed.
        ks::test::FailingSettings healthy;
        ks::Settings::SetInstance(&healthy);
        Start();
        setUpWrites = healthy.Writes();
        ks::Settings::SetInstance(nullptr);
    }
    ASSERT_GT(setUpWrites, 1) << "the set-up must be several writes for this test to mean anything";
    // With N writes, the runs fail from the 1st up to the Nth on. In the last run every write but
    // one could succeed, and still nothing may land.
    for (int failing = 1; failing <= setUpWrites; ++failing) {
        SCOPED_TRACE("writes fail from the " + std::to_string(failing) + "th on");
        ks::test::FailingSettings store(failing);
        ks::Settings::SetInstance(&store);
        lines.clear();
        const DataPlayer& p = Start().dataPlayer;
        // The message is built only when the check fails, that is when Landed() has an entry, so
        // begin() is not dereferenced on an empty result.
        EXPECT_TRUE(store.Landed().empty())
            << "a part of the set-up landed, e.g. " << store.Landed().begin()->first;
        EXPECT_TRUE(ProfileSave::IsSaveFailed());
        EXPECT_TRUE(HasLineWith(lines, "starting profile could not be saved"));
        ExpectStartingProfile(p);

        // The same store carries on with writes working again. A flag left by the failed run would
        // make the next start skip the set-up.
        store.Heal();
        ExpectStartingProfile(Start().dataPlayer);
        EXPECT_EQ(store.GetInt(kFlag), 1);
        EXPECT_EQ(store.GetInt(kCoin), 1000);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyItemEquippingID(0)), 100);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyQuantityCharacter(1)), 1);
        ks::Settings::SetInstance(nullptr);
    }
}

TEST_F(ProfileStart, AWinIsSavedOnlyWhenTheStoreTookIt) {
    struct Case {
        const char* name;
        bool diskFull;
    };
    for (const Case c : {Case{"healthy disk", false}, Case{"full disk", true}}) {
        SCOPED_TRACE(c.name);
        ks::test::FailingSettings store;
        ks::Settings::SetInstance(&store);
        UserProfileController& profile = Start();
        // Armed after Start, so the set-up is saved normally and the win is the first write to
        // fail.
        if (c.diskFull) store.FailFromNextWrite();
        EXPECT_EQ(profile.SaveLevelWin(1), !c.diskFull);
        EXPECT_EQ(profile.dataPlayer.listLevelWon[1], !c.diskFull) << "memory must match the store";
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyLevelWon(1)), c.diskFull ? 0 : 1);
        EXPECT_EQ(ProfileSave::IsSaveFailed(), c.diskFull);
        ks::Settings::SetInstance(nullptr);
    }
}

// Counts of things owned never load below 0; each bad value says so once.
TEST_F(ProfileStart, NegativeCountsLoadAsZeroWithOneLogLineEach) {
    struct Case {
        std::string key;
        std::function<int(const DataPlayer&)> field;
    };
    const Case cases[] = {
        {kCoin, [](const DataPlayer& p) { return p.coin; }},
        {PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::BOOSTER_HP),
         [](const DataPlayer& p) { return p.boosterHp; }},
        {PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::BOOSTER_MS),
         [](const DataPlayer& p) { return p.boosterMs; }},
        {PlayerPrefManager::KeyQuantityItem(100), [](const DataPlayer& p) { return Gun(p, 100)->quantity; }},
        {PlayerPrefManager::KeyQuantityCharacter(2),
         [](const DataPlayer& p) { return OwnsCharacter(p, 2) ? 1 : 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ks::Settings& store = OpenRealStore();
        // With the flag set this is an ordinary start, so no first-play message joins the log and
        // no set-up writes over the -5.
        store.SetInt(kFlag, 1);
        store.SetInt(c.key, -5);
        lines.clear();
        const DataPlayer& p = Start().dataPlayer;
        EXPECT_EQ(c.field(p), 0);
        const std::string line = "stored \"" + c.key + "\" = -5 is negative, using 0";
        // Whole lines are compared and counted, so a value reported twice fails as surely as one
        // not reported.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1)
            << (lines.empty() ? "no log line" : lines.front());
        EXPECT_EQ(store.GetInt(c.key), -5) << "reading repairs nothing on disk";
        CloseRealStore();
    }
}

}  // namespace
