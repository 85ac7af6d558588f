#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestDir.h"
#include "app/App.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

struct RunDef {
    std::string scene;  // empty: the game's first scene
    std::string store = "approve";
    std::string ads = "watch";
    int level = -1;
    bool autoplay = false;
    std::string assets = {};
};

// One headless run of the game on `data`, driven by `script`, in a child process (a fresh
// process's statics); gives the exit code.
int RunGame(const fs::path& data, const fs::path& scriptFile, const std::string& script, const RunDef& run) {
    std::ofstream(scriptFile) << script;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.dataDir = data.string();
        o.scriptPath = scriptFile.string();
        o.scene = run.scene;
        o.storeMode = run.store;
        o.adsMode = run.ads;
        if (run.level >= 0) o.level = run.level;
        o.autoplay = run.autoplay;
        o.assetsDir = run.assets;
        o.maxSeconds = 600;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json Read(const fs::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

void Seed(const fs::path& data, USER_DATA_SIMPLE kind, int value) {
    auto opened = Settings::Open(data.string());
    ASSERT_TRUE(opened.store);
    opened.store->SetInt(PlayerPrefManager::KeyDataUserSimple(kind), value);
}

class ShopTour : public ::testing::Test {
protected:
    ShopTour() : dir(UniqueTestDir("ks_shop_tour")), data(dir / "data") {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A player who has played the tutorial: 1000 cash, 100 gems.
        EXPECT_EQ(RunGame(data, dir / "fresh.txt", "quit\n", {.scene = "Lobby"}), 0);
        Seed(data, USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL, 1);
    }
    ~ShopTour() override { fs::remove_all(dir); }
    // Runs `lines` and dumps the state at the end.
    nlohmann::json Play(const std::string& lines, const RunDef& run) {
        const fs::path dump = dir / "dump.json";
        fs::remove(dump);
        const int code = RunGame(data, dir / "tour.txt", lines + "dump " + dump.string() + "\nquit\n", run);
        EXPECT_EQ(code, 0) << lines;
        return fs::exists(dump) ? Read(dump) : nlohmann::json();
    }
    fs::path dir, data;
};

const char* const kToShop = "wait-shown TabButton_0\nwait 1\ntap TabButton_0\nwait 1\n";

// Every kind of goods once, with the store approving, declining and slow: only what was paid for
// and delivered lands, once.
TEST_F(ShopTour, EveryKindOfGoodsOnceInEachStoreMode) {
    struct Case {
        const char* store;
        const char* ads;
        std::string storeSteps;  // the gem pack and the package
        int gems, coins, crates, hp;
    } cases[] = {
        {"approve", "watch",
         "tap GemPack_0\nwait 0.5\ntap BtnPopUpClose\nwait 0.5\ntap Package_1\nwait 0.5\ntap "
         "BtnPopUpClose\nwait 0.5\n",
         50, 2500, 10, 10},
        {"decline", "skip", "tap GemPack_0\nwait 0.5\ntap Package_1\nwait 0.5\n", -50, 2000, 0, 10},
        // The package tapped while the gem pack waits is refused; the gem pack comes 3 s later.
        {"slow", "watch",
         "tap GemPack_0\nwait 0.5\ntap Package_1\nwait-shown BtnPopUpClose 5\ntap BtnPopUpClose\nwait 0.5\n",
         50, 2500, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // The decline case starts with the gems the approve case bought, so it can still pay.
        Seed(data, USER_DATA_SIMPLE::DIAMOND, 200);
        Seed(data, USER_DATA_SIMPLE::COIN, 1000);
        Seed(data, USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 0);
        Seed(data, USER_DATA_SIMPLE::BOOSTER_HP, 0);
        const std::string videoEnd = std::string(c.ads) == "watch" ? "tap BtnPopUpClose\nwait 0.5\n" : "";
        const nlohmann::json state = Play(std::string(kToShop) + c.storeSteps +
                                              "tap ShopTab_1\nwait 0.5\ntap CashPack_0\nwait 0.5\n"
                                              "tap BtnPopUpAccept\nwait 0.5\ntap BtnPopUpClose\nwait 0.5\n"
                                              "tap BtnBuyBoosterHP\nwait 0.5\n"
                                              "tap BtnWatchVideoCash\nwait 7\n" +
                                              videoEnd,
                                          {.scene = "Lobby", .store = c.store, .ads = c.ads});
        ASSERT_TRUE(state.contains("profile"));
        const nlohmann::json& p = state["profile"];
        // 200 gems, -50 for the cash pack, -100 for the boosters, +100 when the gem pack came.
        EXPECT_EQ(p["gems"], 100 + c.gems);
        EXPECT_EQ(p["coins"], c.coins);
        EXPECT_EQ(p["chests"]["new"], c.crates);
        EXPECT_EQ(p["boosters"]["hp"], c.hp);
        EXPECT_EQ(state["services"]["purchases_pending"], 0);
        EXPECT_EQ(state["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY"}));
    }
}

// The go-to-shop buttons from the upgrade tab, and the booster screen's "not enough money" from the
// map: each lands on the shop tab's section it names.
TEST_F(ShopTour, JumpsToTheShopFromTheUpgradeTabAndTheBoosterScreen) {
    Seed(data, USER_DATA_SIMPLE::COIN, 100);
    const nlohmann::json state = Play(
        "wait-shown LevelButton_0\nwait 1\ntap LevelButton_0\nwait-shown BtnBoosterPlay\nwait 0.6\n"
        "tap BoosterHP/BtnChoose\nwait 0.5\ntap BtnPopUpAccept\nwait 1.5\ntap BtnBuyBoosterMS\nwait 0.5\n"
        "tap TabButton_1\nwait 1\ntap BtnGoShopGem\nwait 1\ntap GemPack_2\nwait 0.5\ntap BtnPopUpClose\nwait "
        "0.5\n"
        "tap TabButton_1\nwait 1\ntap BtnGoShopCash\nwait 1\ntap CashPack_1\nwait 0.5\ntap BtnPopUpAccept\n"
        "wait 0.5\ntap BtnPopUpClose\nwait 0.5\n",
        {.scene = "Lobby"});
    ASSERT_TRUE(state.contains("profile"));
    // 100 gems, 80 for the speed boosters, +550, then 110 for the cash pack.
    EXPECT_EQ(state["profile"]["gems"], 460);
    EXPECT_EQ(state["profile"]["coins"], 2600);
    EXPECT_EQ(state["profile"]["boosters"]["ms"], 10);
    EXPECT_EQ(state["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY"}));
}

// A content folder of the shipped content whose soldiers fall to the first shots.
fs::path FragileContent(const fs::path& dir) {
    const fs::path shipped = AssetPaths::Root();
    const fs::path assets = dir / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "catalogue")
            fs::create_directory_symlink(fs::absolute(entry.path()), assets / entry.path().filename());
    fs::copy(shipped / "catalogue", assets / "catalogue", fs::copy_options::recursive);
    const fs::path characters = assets / "catalogue" / "characters.json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(characters));
    for (nlohmann::json& c : j["listDataPlayerShop"]) c["hp"] = 15;
    std::ofstream(characters) << j.dump(1);
    return assets;
}

// Down with 10 gems, the revival's gem button opens the small shop over it: a cash pack out of
// reach is silent, a gem pack comes from the store, and with the gems the revival goes on.
TEST_F(ShopTour, TheSmallShopOverTheRevival) {
    Seed(data, USER_DATA_SIMPLE::DIAMOND, 10);
    const nlohmann::json state = Play(
        "wait-shown BtnReviveGem 120\ntap BtnReviveGem\nwait-shown BtnMiniShopClose 2\nwait 0.5\n"
        "tap MiniCashPack_0\nwait 0.5\ntap MiniGemPack_0\nwait 0.5\ntap BtnPopUpClose\nwait 0.5\n"
        "tap MiniCashPack_0\nwait 0.5\ntap BtnPopUpClose\nwait 0.5\ntap BtnMiniShopClose\nwait 0.5\n"
        "tap BtnReviveGem\nwait 0.5\n",
        {.scene = "GamePlay", .level = 1, .autoplay = true, .assets = FragileContent(dir).string()});
    ASSERT_TRUE(state.contains("profile"));
    // 10 + 100 gems, 50 for the cash pack, 20 for the revival.
    EXPECT_EQ(state["profile"]["gems"], 40);
    EXPECT_EQ(state["profile"]["coins"].get<int>() >= 2000, true);
    EXPECT_EQ(state["layers"]["Bottom"], nlohmann::json::array({"INGAME"}));
}

// The offer popup from the start with the starter on, bought; at the next start it offers a pack.
TEST_F(ShopTour, TheOfferPopupWithTheStarterThenWithAPack) {
    Seed(data, USER_DATA_SIMPLE::LAST_LEVEL_REACHED, 5);
    const nlohmann::json first =
        Play("wait-shown TxtIapCountdown 10\nwait 1\ntap BtnBuyPack\nwait 0.5\ntap BtnPopUpClose\nwait 0.5\n",
             {.scene = ""});
    ASSERT_TRUE(first.contains("profile"));
    EXPECT_EQ(first["profile"]["gems"], 400);
    EXPECT_EQ(first["profile"]["coins"], 11000);
    EXPECT_EQ(first["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY"}));
    const nlohmann::json second =
        Play("wait-shown BtnBuyPack 10\nwait 1\ntap BtnIapClose\nwait 0.5\n", {.scene = ""});
    ASSERT_TRUE(second.contains("profile"));
    EXPECT_EQ(second["profile"]["gems"], 400);
    EXPECT_EQ(second["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY"}));
}

// A slow gem pack when the game quits before it comes: at the next start the store delivers it,
// it is granted once and the player is told which pack came, with no shop open.
TEST_F(ShopTour, ASlowGemPackAcrossARestartIsGrantedOnceAndAnnounced) {
    const nlohmann::json first =
        Play(std::string(kToShop) + "tap GemPack_1\nwait 1\n", {.scene = "Lobby", .store = "slow"});
    ASSERT_TRUE(first.contains("profile"));
    EXPECT_EQ(first["profile"]["gems"], 100);
    const nlohmann::json second =
        Play("wait-shown PopUpContent 5\nwait 0.5\n", {.scene = "Lobby", .store = "slow"});
    ASSERT_TRUE(second.contains("profile"));
    EXPECT_EQ(second["profile"]["gems"], 400);
    EXPECT_EQ(second["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY", "POPUP"}));
    const nlohmann::json third = Play("wait 4\n", {.scene = "Lobby", .store = "slow"});
    EXPECT_EQ(third["profile"]["gems"], 400);
    EXPECT_EQ(third["layers"]["Bottom"], nlohmann::json::array({"CANVAS_LOBBY"}));
}

}  // namespace
}  // namespace ks
