#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "FailingSettings.h"
#include "KillHarness.h"
#include "app/scenes/GamePlayScene.h"
#include "data/profile/PlayerPrefManager.h"
#include "level/LevelFixture.h"
#include "platform/render/Camera.h"
#include "ui/level/SaveFailureNotice.h"

namespace level_test {
namespace {

using WinSave = LevelFixture;

// A first win on a disk that just filled up is declared but never reported as saved, the level
// still reads as not won (memory matches the store), and the game-play view says so.
TEST_F(WinSave, AWinTheStoreDidNotTakeIsReportedUnsavedAndShown) {
    struct Case {
        const char* name;
        bool diskFull;
    };
    for (const Case c : {Case{"healthy disk", false}, Case{"full disk", true}}) {
        SCOPED_TRACE(c.name);
        ks::test::FailingSettings store;
        ks::Settings::SetInstance(&store);
        ks::GameObject* cameraObject = engine.scene().CreateObject("Camera");
        SaveFailureNotice* notice = SaveFailureNotice::Create(*cameraObject->AddComponent<ks::Camera>());
        data->userProfile->dataPlayer.listLevelWon[0] = false;
        StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}));
        Step();
        if (c.diskFull) store.FailFromNextWrite();
        KillFirstEnemy();
        Step();
        ASSERT_TRUE(gm->IsWinDeclared());
        EXPECT_EQ(gm->IsWinSaved(), !c.diskFull);
        const nlohmann::json report = GetGamePlayReport();
        EXPECT_EQ(report["result"], "win");
        EXPECT_EQ(report["saved"], !c.diskFull);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyLevelWon(0)), c.diskFull ? 0 : 1);
        EXPECT_EQ(data->userProfile->dataPlayer.listLevelWon[0], !c.diskFull);
        EXPECT_EQ(notice->IsShown(), c.diskFull);
        engine.scene().Destroy(&gm->gameObject());
        engine.scene().Destroy(cameraObject);
        Step();
        GameManager::ResetStatics();
        ks::Settings::SetInstance(nullptr);
    }
}

TEST_F(WinSave, AReportWithoutAWinCarriesNoSavedField) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 50}}));
    Step();
    EXPECT_FALSE(GetGamePlayReport().contains("saved"));
}

// One child process plays the real level's end: it forgets level 0's win, builds the level, wins it
// and reports once the win is saved, then waits to be killed.
[[noreturn]] void WinOnce(const std::string& folder, int report) {
    ks::Log::SetQuiet(true);
    ks::Settings::OpenResult opened = ks::Settings::Open(folder);
    if (!opened.store || opened.recovered) _exit(2);
    ks::Settings::SetInstance(opened.store.get());
    ks::Engine engine(std::make_unique<ks::ManualClock>(), 7);
    engine.AddSystem<ks::PhysicsSystem>();
    auto shop = std::make_shared<DataShopController>();
    ContentReport content;
    CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", *shop, content);
    DataManager* data =
        engine
            .Instantiate([shop](ks::GameObject& r) { r.AddComponent<DataManager>()->dataShop = shop; },
                         "DataManager")
            ->GetComponent<DataManager>();
    if (!data->userProfile || data->userProfile->dataPlayer.listLevelWon.empty()) _exit(6);
    DataResourceInGame resources = DataResourceInGame::Default(1);
    resources.listLevels = {"TestLevel"};
    CharacterTemplates::Register(engine, resources);
    engine.templates().Register("TestLevel", [](ks::GameObject& root) {
        auto* level = root.AddComponent<LevelManager>();
        level->spawnPlayerPosition = root.scene().CreateObject("Spawn", &root.transform());
    });
    GameManager* gm = engine
                          .Instantiate(
                              [resources](ks::GameObject& root) {
                                  root.AddComponent<RenderMapManager>();
                                  root.AddComponent<ObjectPoolManager>();
                                  root.AddComponent<GameManager>()->dataResourceInGame = resources;
                              },
                              "GameManager")
                          ->GetComponent<GameManager>();
    engine.Step(0.05f);
    gm->LevelComplete();
    if (!gm->IsWinSaved()) _exit(3);
    ks::test::Report(report, 1);
    for (;;) pause();
}

// After any kill the store opens as ours; the win is there or not, never half there, and a win the
// child reported as saved is on disk.
TEST(WinSaveCrash, KilledLevelEndNeverLosesAReportedWinOrBreaksTheFile) {
    const std::filesystem::path dir = UniqueTestDir("ks_win_kill");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ks::Log::SetQuiet(true);
    const std::string winKey = PlayerPrefManager::KeyLevelWon(0);
    const auto expectWin = [&](bool mustBeWon) {
        ks::Settings::OpenResult opened = ks::Settings::Open(dir.string());
        ASSERT_TRUE(opened.store) << opened.message;
        ASSERT_FALSE(opened.recovered) << opened.message;
        const int won = opened.store->GetInt(winKey, 0);
        EXPECT_TRUE(won == 0 || won == 1) << won;
        if (mustBeWon) {
            EXPECT_EQ(won, 1) << "the child reported a saved win that is not on disk";
        }
        opened.store->DeleteKey(winKey);
    };
    // One run is let reach its win: it tells how long a child takes to get there, so that the kills
    // below land all along the way, the save included.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        WinOnce(dir.string(), report[1]);
    }
    close(report[1]);
    int reported = 0;
    const bool gotReport = read(report[0], &reported, sizeof reported) == sizeof reported;
    const auto untilWin =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(report[0]);
    ASSERT_TRUE(gotReport) << "the child never reached its win";
    expectWin(true);

    ks::test::RunKillLoop(
        ks::test::KillPlan{16, static_cast<int>(untilWin * 3 / 2), 20261224},
        [&](int report) { WinOnce(dir.string(), report); }, [&](int reported) { expectWin(reported > 0); });
    ks::Log::SetQuiet(false);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace level_test
