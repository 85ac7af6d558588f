#include "app/autoplay/AutoplayBot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSession.h"
#include "app/ExpectedLoadout.h"
#include "app/scenes/GamePlayScene.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "level/LevelBuilder.h"
#include "map/BoxWall.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Health.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Settings.h"
#include "platform/tilemap/TiledLoader.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/GameoverController.h"

namespace {

// Every level in the game's folder, counted from 0 until the first missing map.
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    const std::string dir = std::string(KS_SOURCE_DIR) + "/assets/levels";
    while (std::filesystem::is_regular_file(LevelBuilder::LevelPath(dir, static_cast<int>(levels.size()))))
        levels.push_back(static_cast<int>(levels.size()));
    return levels;
}

bool LevelHasBoss(int level) {
    const ks::TiledLoadResult r =
        ks::TiledLoader().Load(LevelBuilder::LevelPath(std::string(KS_SOURCE_DIR) + "/assets/levels", level));
    return r.Ok() && !r.map->FindMarkers("BossCreator").empty();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The levels the whole-level sweeps play: every shipped level in the release build. The sanitizer
// build runs the game about four times slower, so there the sweeps take the tutorial and the levels
// that end with a boss (every boss's attacks, arena and death, where the other levels add only more
// of the same enemies and hazards): about a third of the time of the whole set.
std::vector<int> SweptLevels() {
    if (!kSanitized) return ShippedLevels();
    std::vector<int> levels;
    for (int level : ShippedLevels())
        if (level == 0 || LevelHasBoss(level)) levels.push_back(level);
    return levels;
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// Each sweep meets a level with the gear its stage record expects, as a player arriving there would.
class ExpectedLoadoutOn {
public:
    ExpectedLoadoutOn() { ExpectedLoadout::SetEnabled(true); }
    ~ExpectedLoadoutOn() { ExpectedLoadout::SetEnabled(false); }
    ExpectedLoadoutOn(const ExpectedLoadoutOn&) = delete;
    ExpectedLoadoutOn& operator=(const ExpectedLoadoutOn&) = delete;
};

// The bot plays each shipped level in the real game-play scene, headless on 1/60 s frames, touching
// the screen like a player; every level must end in a win.
class AutoplayRun : public ::testing::TestWithParam<int> {
protected:
    AutoplayRun() : engine(std::make_unique<ks::ManualClock>(), 5) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
        bot = &engine.AddSystem<AutoplayBot>(engine);
        bot->quitAfterResult = -1.0f;
    }

    ks::Engine engine;
    AutoplayBot* bot = nullptr;

private:
    GameTestSession session_{engine, "ks_autoplay"};
    ExpectedLoadoutOn loadout_;
};

TEST_P(AutoplayRun, BotWinsTheLevel) {
    RegisterGamePlayScene(engine);
    SetGamePlayStartLevel(GetParam());
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    // A person finishes a level in one to two minutes; the bot must within three.
    constexpr int kMaxFrames = 60 * 180;
    const std::clock_t cpuStart = std::clock();
    int frames = 0;
    for (; frames < kMaxFrames && !gm->IsWinDeclared() && !gm->IsPlayerDead(); ++frames)
        engine.Step(1.0f / 60.0f);
    // Figures for the record, not checked: frames simulated per CPU second and the speed-up over
    // real time (a frame stands for 1/60 s).
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (cpu > 0.0)
        std::printf("level %d: %d frames in %.3f s of CPU: %.0f frames/s, %.0fx real time\n", GetParam(),
                    frames, cpu, frames / cpu, frames / 60.0 / cpu);
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_EQ(report["result"], "win")
        << report.dump() << " shots " << bot->shots() << " taps " << bot->taps();
    EXPECT_EQ(report["kills"], report["kill_target"]) << report.dump();
    // Every coin dropped reached the soldier before the end (once the report counts them).
    if (report.contains("money") && report.contains("money_dropped")) {
        EXPECT_EQ(report["money"], report["money_dropped"]) << report.dump();
    }
    EXPECT_GT(bot->hits(), 0);
    EXPECT_LE(bot->hits(), bot->shots());
    // A won level has nothing left to touch for: the bot leaves the screen alone while it ends.
    const int tapsAtEnd = bot->taps();
    for (int i = 0; i < 60 * 3; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(bot->taps(), tapsAtEnd);
    // By then every coin has flown into the soldier, and the ledger agrees with the health bar.
    EXPECT_GT(bot->moneyDropped(), 0);
    EXPECT_EQ(bot->money(), bot->moneyDropped());
    const ks::Health* health = gm->mainCharacter ? gm->mainCharacter->health() : nullptr;
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(bot->healthLeft(), health->currentHealth);
    EXPECT_EQ(bot->damageTaken(), health->maximumHealth - health->currentHealth);
    EXPECT_TRUE(bot->boss() < 0 || bot->bossKilled()) << "boss " << bot->boss();
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayRun, ::testing::ValuesIn(SweptLevels()), LevelName);

// Runs that once stalled, each with the seed that showed it: on the first level the soldier walked on
// the spot against a wall's corner while its taps in the same cell were ignored; on the second, taps
// during the walk to the boss arena kept turning the soldier back, so the boss never came out. Each
// must now end in a win with the soldier never standing idle for long.
struct StalledRun {
    int level;
    int seed;
};

class StalledRunAgain : public ::testing::TestWithParam<StalledRun> {
protected:
    StalledRunAgain() : engine(std::make_unique<ks::ManualClock>(), GetParam().seed) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
        bot = &engine.AddSystem<AutoplayBot>(engine);
        bot->quitAfterResult = -1.0f;
    }

    ks::Engine engine;
    AutoplayBot* bot = nullptr;

private:
    GameTestSession session_{engine, "ks_autoplay_stall"};
};

TEST_P(StalledRunAgain, EndsInAWin) {
    RegisterGamePlayScene(engine);
    SetGamePlayStartLevel(GetParam().level);
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    constexpr int kMaxFrames = 60 * 300;
    for (int frame = 0; frame < kMaxFrames && !gm->IsWinDeclared() && !gm->IsPlayerDead(); ++frame)
        engine.Step(1.0f / 60.0f);
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_EQ(report["result"], "win") << report.dump() << " taps " << bot->taps();
    EXPECT_LT(bot->stillSeconds(), 60.0) << report.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, StalledRunAgain, ::testing::Values(StalledRun{0, 8}, StalledRun{1, 9}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// A player who does nothing loses every level: the soldier stands at its spawn with no touch at all,
// and the guard in sight of the spawn, out of the soldier's reach, shoots it down within five minutes
// of game time.
class IdleRun : public ::testing::TestWithParam<int> {
protected:
    IdleRun() : engine(std::make_unique<ks::ManualClock>(), 5) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
    }

    ks::Engine engine;

private:
    GameTestSession session_{engine, "ks_autoplay_idle"};
    ExpectedLoadoutOn loadout_;
};

TEST_P(IdleRun, SoldierWhoDoesNothingLoses) {
    RegisterGamePlayScene(engine);
    SetGamePlayStartLevel(GetParam());
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    GameManager* gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    constexpr int kMaxFrames = 60 * 300;
    int frames = 0;
    for (; frames < kMaxFrames && !gm->IsWinDeclared() && !gm->IsPlayerDead(); ++frames)
        engine.Step(1.0f / 60.0f);
    std::printf("level %d: an idle soldier fell after %.1f s of game time\n", GetParam(), frames / 60.0);
    const nlohmann::json report = GetGamePlayReport();
    EXPECT_TRUE(gm->IsPlayerDead()) << report.dump();
    EXPECT_EQ(report["result"], "lose") << report.dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleRun, ::testing::ValuesIn(SweptLevels()), LevelName);

}  // namespace

namespace {

// A tutorial over the first level is skipped by a tap on its skip button, as a player would, and
// the bot then plays on.
class AutoplayTutorial : public ::testing::Test {
protected:
    AutoplayTutorial() : engine(std::make_unique<ks::ManualClock>(), 5) {
        engine.AddSystem<ks::InputSystem>(engine);
        engine.AddSystem<ks::PhysicsSystem>();
        bot = &engine.AddSystem<AutoplayBot>(engine);
        bot->quitAfterResult = -1.0f;
    }

    ks::Engine engine;
    AutoplayBot* bot = nullptr;

private:
    GameTestSession session_{engine, "ks_autoplay_tutorial"};
};

TEST_F(AutoplayTutorial, TheBotSkipsTheTutorialByItsButton) {
    RegisterGamePlayScene(engine);
    SetGamePlayStartLevel(0);
    ASSERT_TRUE(engine.LoadScene("GamePlay"));
    engine.Step(1.0f / 60.0f);
    UICanvasController* ui = UICanvasController::Instance;
    ASSERT_NE(ui, nullptr);
    // A first level with the tutorial unplayed opens on the tutorial by itself.
    ASSERT_NE(ui->GetLayer(UICanvasKey::TUTORIAL), nullptr);
    for (int frame = 0; frame < 120; ++frame) engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::TUTORIAL));
    EXPECT_EQ(ui->GetLastShownLayer(), UICanvasKey::INGAME);
    EXPECT_TRUE(DataManager::instance->userProfile->dataPlayer.isPlayedTutorial);
    EXPECT_TRUE(BoxWall::Working);
}

}  // namespace
