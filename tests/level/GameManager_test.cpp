/*
 * Drives a level's flow from outside, by raising gameplay events, killing characters and stepping
 * time, then reads the outcome from the game manager, the end state and the layers shown. Two
 * threads run through the tests: the win rule, which weighs kills, living enemies, a pending boss
 * and the soldier's life, and the game-over routine, which shows a screen three game seconds after
 * an ending. Revival joins them, since it re-arms the routine and checks the win again. Tests
 * therefore start a level first, cause an ending, and run a little over three seconds before
 * looking at the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "data/profile/PlayerPrefManager.h"
#include "monetization/AnalyticHelper.h"

namespace level_test {
namespace {

using Flow = LevelFixture;

// Raises the pair of events that a fall consists of in these tests, death first and game over
// second. It only starts the ending; the caller must run the clock for the screen to appear.
void PlayerFalls() {
    GameplayEvent::Trigger(GameplayEventType::PlayerDeath);
    GameplayEvent::Trigger(GameplayEventType::GameOver);
}

TEST_F(Flow, RevivalScreenThreeGameSecondsAfterFirstDeathEndScreenAfterSecond) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 50}}));
    PlayerFalls();
    // 2.9 s and then 0.2 s more bracket the three-second wait: nothing may show at 2.9, and the
    // revival screen must be up at 3.1.
    Run(2.9f);
    EXPECT_EQ(LastLayer(), UICanvasKey::NONE);
    Run(0.2f);
    EXPECT_EQ(LastLayer(), UICanvasKey::REVIVE);
    EXPECT_EQ(GameoverController::state, GameOverState::LOSE);

    // Reviving uses up the one chance, so the same two events now lead to the end screen instead
    // of a second offer.
    gm->ReviveCharacter();
    EXPECT_FALSE(gm->isHaveChance);
    PlayerFalls();
    Run(3.1f);
    EXPECT_EQ(LastLayer(), UICanvasKey::END_GAME);
    EXPECT_EQ(ui->shownLayers.size(), 2u);
}

TEST_F(Flow, GameOverRoutineWaitsInGameTime) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 50}}));
    PlayerFalls();
    GameplayEvent::Trigger(GameplayEventType::Pause);
    // Five seconds would be enough for the screen if the wait ran in real time. While paused none
    // of it counts, so after the second Pause event resumes the game a full 3.1 s is still needed.
    Run(5.0f);
    EXPECT_EQ(LastLayer(), UICanvasKey::NONE);
    GameplayEvent::Trigger(GameplayEventType::Pause);
    Run(3.1f);
    EXPECT_EQ(LastLayer(), UICanvasKey::REVIVE);
}

// One row of the win table: the situation to set up and whether a win must be declared. The number
// of creators is the kill target, and kills is written straight into the manager's counter, so the
// two can differ freely.
struct WinCase {
    const char* name;
    int creators;
    int kills;
    bool enemyAlive;
    bool bossMarker;
    bool playerDead;
    bool won;
};

class WinRule : public LevelFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinRule, DeclaresTheWinOnlyWhenEveryConditionHolds) {
    const WinCase& c = GetParam();
    LevelLayout layout = Layout(ks::Vec2{0, 0});
    // Markers stand at heights 100, 110 and so on, far from the soldier at the origin. They count
    // towards the target, while the test runs no frames that could bring the soldier near them.
    for (int i = 0; i < c.creators; ++i)
        layout.enemies.push_back({0, 100.0f + 10.0f * static_cast<float>(i)});
    if (c.bossMarker) layout.boss = ks::Vec2{0, 500};
    StartLevel(layout);
    if (c.enemyAlive) {
        // The soldier stands in for a living enemy, which fills the list without having to spawn
        // one.
        gm->listCurrentEnemy.emplace_back(Player());
    }
    if (c.playerDead) gm->CharacterDead();
    // The count is set last, right before the check, so the rule sees exactly the row's numbers.
    // With 3 kills for 1 creator the win must still come, so the target is a minimum and not an
    // exact match.
    gm->totalTroopKill = c.kills;
    gm->CheckIfWin();
    EXPECT_EQ(gm->IsWinDeclared(), c.won) << c.name;
    if (c.won) {
        EXPECT_EQ(GameoverController::state, GameOverState::WIN) << c.name;
    }
    if (c.playerDead) {
        // The soldier's death has already set the state to LOSE, and a win check with enough kills
        // must leave it so.
        EXPECT_EQ(GameoverController::state, GameOverState::LOSE) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WinRule,
                         ::testing::Values(WinCase{"all killed", 2, 2, false, false, false, true},
                                           WinCase{"one kill short", 2, 1, false, false, false, false},
                                           WinCase{"more kills than creators", 1, 3, false, false, false,
                                                   true},
                                           WinCase{"an enemy still alive", 2, 2, true, false, false, false},
                                           WinCase{"boss still to come", 2, 2, false, true, false, false},
                                           WinCase{"player dead", 2, 2, false, false, true, false},
                                           WinCase{"no creators at all", 0, 0, false, false, false, true}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "one kill short" becomes
                             // "one_kill_short".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(Flow, BossGoneLetsTheKillRuleWinAgain) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 3}}, ks::Vec2{0, 10}));
    Step();
    // The single troop is dead and the kill target is met, yet the pending boss marker must hold
    // the win back.
    KillFirstEnemy();
    EXPECT_FALSE(gm->IsWinDeclared());
    // From height 6 the boss marker at 10 is 4 units away, near enough for one step to bring the
    // boss out. From then on it is the entry in the enemy list, not the marker, that stands
    // between the soldier and the win.
    MovePlayer({0, 6});
    Step();
    ASSERT_FALSE(gm->currentLevel->IsHaveBoss());
    gm->listCurrentEnemy.front()->health()->Kill();
    EXPECT_TRUE(gm->IsWinDeclared());
    EXPECT_EQ(GameoverController::state, GameOverState::WIN);
}

TEST_F(Flow, DeathAfterWinKeepsWinAndRunsOneGameOverRoutine) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}));
    Step();
    KillFirstEnemy();
    ASSERT_TRUE(gm->IsWinDeclared());
    PlayerFalls();
    // A further death event after the win has already started the routine. If any of these events
    // started another, the count of maps played would pass 1 and a second layer would be shown.
    GameplayEvent::Trigger(GameplayEventType::PlayerDeath);
    Run(4.0f);
    EXPECT_EQ(GameoverController::state, GameOverState::WIN);
    EXPECT_EQ(GameManager::counterMapPlayed, 1);
    ASSERT_EQ(ui->shownLayers.size(), 1u);
    EXPECT_EQ(LastLayer(), UICanvasKey::END_GAME);
    EXPECT_TRUE(gm->isGameOver);
}

TEST_F(Flow, KillWhileDeadIsCountedAndRevivalDeclaresTheWin) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}));
    Step();
    PlayerFalls();
    // The order matters: the soldier is already down when the last enemy dies. The kill is counted
    // but the win is withheld until revival repeats the check.
    KillFirstEnemy();
    EXPECT_EQ(gm->totalTroopKill, 1);
    EXPECT_FALSE(gm->IsWinDeclared());
    Run(3.1f);
    EXPECT_EQ(LastLayer(), UICanvasKey::REVIVE);
    gm->ReviveCharacter();
    EXPECT_TRUE(gm->IsWinDeclared());
    Run(3.1f);
    EXPECT_EQ(LastLayer(), UICanvasKey::END_GAME);
    // Two endings ran to their screens, the fall and then the win, and each adds one to the count.
    EXPECT_EQ(GameManager::counterMapPlayed, 2);
}

TEST_F(Flow, TwoPauseEventsLeaveTheGameRunning) {
    StartLevel(Layout(ks::Vec2{0, 0}));
    GameplayEvent::Trigger(GameplayEventType::Pause);
    EXPECT_TRUE(gm->Paused);
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    GameplayEvent::Trigger(GameplayEventType::Pause);
    EXPECT_FALSE(gm->Paused);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(Flow, EveryThirdGameOverRunAddsAChestKey) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 50}}));
    // Keys held after each run: the third and the sixth run add one, and the runs between leave
    // the total as it was.
    const int expected[] = {0, 0, 1, 1, 1, 2};
    for (int run = 0; run < 6; ++run) {
        gm->ReviveCharacter();  // re-arms the routine, as a new ending would
        PlayerFalls();
        Run(3.1f);
        EXPECT_EQ(gm->tempKeyCrate, expected[run]) << "run " << run + 1;
    }
    EXPECT_EQ(GameManager::counterMapPlayed, 6);
}

TEST_F(Flow, FirstWinCreditsBonusOnceAndMarksTheLevel) {
    std::vector<std::string> events;
    // The sink is installed before the level starts so that it catches the start event as well as
    // the win. It holds a reference to the local vector, so it is removed again before that vector
    // goes out of scope.
    AnalyticHelper::SetSink([&](std::string_view e) { events.emplace_back(e); });
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}));
    Step();
    KillFirstEnemy();
    AnalyticHelper::SetSink({});
    const ShopDataStage* stage = shop->GetStage(0);
    EXPECT_EQ(gm->firstTimeMoney, stage->bonusMoneyFirstTime);
    EXPECT_EQ(gm->firstTimeGem, stage->bonusGemFirstTime);
    EXPECT_TRUE(data->userProfile->dataPlayer.listLevelWon[0]);
    EXPECT_TRUE(PlayerPrefManager::GetStateLevelWon(0));
    EXPECT_TRUE(data->isPassCurrentLevel);
    // Event names count levels from 1, so level index 0 is reported as level 1.
    EXPECT_NE(std::find(events.begin(), events.end(), "LEVEL_PLAYED_1"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "LEVEL_1_WIN"), events.end());
}

TEST_F(Flow, WinningAgainGivesNoBonus) {
    // Marking the level as won before it starts is what makes the coming win a repeat.
    data->userProfile->SetLevelWonFirstTime(0);
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 1}}));
    Step();
    KillFirstEnemy();
    EXPECT_TRUE(gm->IsWinDeclared());
    EXPECT_EQ(gm->firstTimeMoney, 0);
    EXPECT_EQ(gm->firstTimeGem, 0);
}

TEST_F(Flow, StoredLevelOutsideTheListPlaysTheLastLevel) {
    // Two entries make the last index 1, so falling back to the last level can be told apart from
    // falling back to the first. The stored 7 lies outside both.
    resources.listLevels = {"TestLevel", "TestLevel"};
    data->userProfile->SetCurrentMapChoose(7);
    StartLevel(Layout(ks::Vec2{2, 3}));
    EXPECT_EQ(gm->levelIndex, 1);
    ASSERT_TRUE(gm->currentLevel);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->transform().position(), (ks::Vec2{2, 3}));
}

}  // namespace
}  // namespace level_test
