#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "TestDir.h"
#include "app/App.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// One headless run on `dataDir` driven by `script` in a child process; the exit code.
int RunGame(const fs::path& dataDir, const fs::path& scriptFile, const std::string& script,
            const std::string& ads, const std::string& scene = "Lobby",
            std::optional<int> level = std::nullopt) {
    std::ofstream(scriptFile) << script;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        Log::SetQuiet(true);
        AppOptions o;
        o.headless = true;
        o.dataDir = dataDir.string();
        o.scriptPath = scriptFile.string();
        o.adsMode = ads;
        o.scene = scene;
        o.level = level;
        _exit(App(o).Run());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json Profile(const fs::path& dump) {
    return nlohmann::json::parse(std::ifstream(dump)).at("profile");
}

int Stored(const fs::path& dataDir, const std::string& key) {
    auto opened = Settings::Open(dataDir.string());
    return opened.store ? opened.store->GetInt(key, 0) : -1;
}

void Seed(const fs::path& dataDir, const std::string& key, int value) {
    auto opened = Settings::Open(dataDir.string());
    ASSERT_TRUE(opened.store);
    opened.store->SetInt(key, value);
}

// The upgrade tab by automation names: every type, a buy and an equip, trials by a watched and a
// skipped video, the information screen's unequip, three hats fused, the soldiers and back; then
// before a level, the booster screen's upgrade popup and a buy the coins do not cover.
TEST(EquipmentTour, TheTabThePopupFusionAndInformation) {
    const fs::path dir = UniqueTestDir("ks_equipment_tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    ASSERT_EQ(RunGame(data, dir / "fresh.txt", "quit\n", "watch"), 0);
    Seed(data, PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::COIN), 6000);
    Seed(data, PlayerPrefManager::KeyDataUserSimple(USER_DATA_SIMPLE::IS_WATCHED_TUTORIAL), 1);

    std::string tab = "wait-shown TabButton_1\nwait 1\ntap TabButton_1\nwait 1\n";
    for (int t = 0; t < 6; ++t) tab += "tap TypeTab_" + std::to_string(t) + "\nwait 0.2\n";
    tab +=
        "tap TypeTab_1\nwait 0.2\n"
        "tap ItemRow_0/BtnBuy\nwait 0.2\ntap ItemRow_1/BtnBuy\nwait 0.2\ntap ItemRow_2/BtnBuy\nwait 0.2\n"
        "tap ItemRow_2/BtnEquip\nwait 0.2\n"
        "tap TypeTab_0\nwait 0.2\ntap ItemRow_3/BtnTry\nwait-shown ItemRow_3/BtnEquip 15\n"
        "tap ItemRow_3/BtnEquip\nwait 0.5\n"
        "tap TypeTab_1\nwait 0.2\ntap ItemRow_2/BtnInfo\nwait-shown TxtNameAndLevel\nwait 0.5\n"
        "tap BtnEquipOrUnEquip\nwait 1\n"
        "tap BtnFuse\nwait-shown FuseItem_501\nwait 0.5\n"
        "tap FuseItem_500\ntap FuseItem_501\ntap FuseItem_502\nwait 0.2\n"
        "tap FuseItem_500\ntap FuseItem_500\nwait 0.2\ntap BtnCombine\nwait 0.5\n"
        "tap BtnFuseClose\nwait 1\n"
        "tap BtnChangeSoldier\nwait-shown BtnBackCharacter\nwait 0.5\ntap BtnBackCharacter\nwait 1\n"
        "dump " +
        (dir / "tab.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "tab.txt", tab, "watch"), 0);
    nlohmann::json p = Profile(dir / "tab.json");
    EXPECT_EQ(p.at("coins"), 500);
    // The trial gun is held until the tab starts again; the hat was taken off on its information.
    EXPECT_EQ(p.at("equipment"), nlohmann::json::array({103, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyTryAmountItem(103)), 1);
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyRankItem(500, 0)), 1);
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyQuantityItem(501)), 0);
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyQuantityItem(502)), 0);

    // A skipped video unlocks nothing; the lobby's tab started again ended the old trial.
    const std::string skipped =
        "wait-shown TabButton_1\nwait 1\ntap TabButton_1\nwait 1\n"
        "tap ItemRow_4/BtnTry\nwait 5\ndump " +
        (dir / "skip.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "skip.txt", skipped, "skip"), 0);
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyTryAmountItem(104)), 0);
    EXPECT_EQ(Stored(data, PlayerPrefManager::KeyTryAmountItem(103)), 0);
    EXPECT_EQ(Profile(dir / "skip.json").at("equipment").at(0), 100);

    const std::string level =
        "wait-shown LevelButton_0\nwait 1\ntap LevelButton_0\n"
        "wait-shown BtnBoosterUpgrade\nwait 0.6\ntap BtnBoosterUpgrade\n"
        "wait-shown BtnUpgradeBack\nwait 0.5\ntap Browser/Items/ItemRow_7/BtnBuy\nwait 1\n"
        "wait-shown BtnPopUpClose\ntap BtnPopUpClose\nwait 0.5\ntap BtnUpgradeBack\nwait 1\n"
        "wait-shown BtnBoosterPlay\ndump " +
        (dir / "level.json").string() + "\nquit\n";
    ASSERT_EQ(RunGame(data, dir / "level.txt", level, "watch", ""), 0);
    const nlohmann::json layers = nlohmann::json::parse(std::ifstream(dir / "level.json")).at("layers");
    EXPECT_EQ(Profile(dir / "level.json").at("coins"), 500);
    EXPECT_NE(layers.dump().find("BOOSTER"), std::string::npos);
    EXPECT_EQ(layers.dump().find("UPGRADE_POPUP"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ks
