/*
 * Plays hand-made levels through their screens: the revival countdown, the end screen, the end of
 * item trials and the HUD. Tests put state on the game manager and the profile, send gameplay
 * events or show a layer, run frames until timers and videos have had their time, then check
 * balances, layers and buttons. StartWithAds comes first in each test, since it builds the ads
 * manager and the level and sets the layer data. Tests that start a level per case destroy the
 * scene's objects and reset the game manager's statics between rounds, so that no state reaches
 * the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "InLevelFixture.h"
#include "combat/CharacterMovementController.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/level/GameoverController.h"
#include "ui/level/InGameCanvasController.h"
#include "ui/level/UIBossHealthBar.h"
#include "ui/level/UI_ItemElement.h"
#include "ui/level/UI_Revival.h"

namespace {

using level_test::Layout;

// The player's death as the soldier announces it.
void PlayerFalls() {
    // No damage is dealt. These two events alone must make the game manager count the player as
    // dead, which the revival cases check through IsPlayerDead.
    GameplayEvent::Trigger(GameplayEventType::PlayerDeath);
    GameplayEvent::Trigger(GameplayEventType::GameOver);
}

// One entry in shownLayers is enough; how often the key appears there does not matter.
bool WasShown(const UICanvasController& ui, UICanvasKey key) {
    return std::find(ui.shownLayers.begin(), ui.shownLayers.end(), key) != ui.shownLayers.end();
}

// ---------------------------------------------------------------- revival

using Revival = InLevelFixture;

// The countdown never opens the end screen over a living player, waits for a video on screen, and
// goes on after a video that paid nothing or a gem tap without the gems.
TEST_F(Revival, TheCountdownEndsOnlyWhenNoChoiceBroughtThePlayerBack) {
    struct Case {
        const char* name;
        ks::LocalAdsMode mode;
        const char* button;
        int gems;
        bool revived;
        bool endScreen;  // END_GAME shown within 25 s of the tap
    };
    // A gem revival costs 20, so 100 gems leave 80 and 19 are one short. A video still on screen
    // holds the countdown without reviving, so that row expects neither a living player nor an end
    // screen.
    const Case cases[] = {
        {"gem revival", ks::LocalAdsMode::Watch, "BtnReviveGem", 100, true, false},
        {"video showing", ks::LocalAdsMode::Ask, "BtnReviveVideo", 0, false, false},
        {"video watched", ks::LocalAdsMode::Watch, "BtnReviveVideo", 0, true, false},
        {"video skipped", ks::LocalAdsMode::Skip, "BtnReviveVideo", 0, false, true},
        {"under 20 gems", ks::LocalAdsMode::Watch, "BtnReviveGem", 19, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(c.mode);
        // UpdateBaseItem adds a difference. Subtracting the present gems makes the balance exactly
        // c.gems, whatever the profile started with.
        Profile().UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, c.gems - Gems());
        PlayerFalls();
        // Gives the death time to lead to the revival screen before it is looked up.
        Seconds(3.5f);
        auto* revive = dynamic_cast<UI_Revival*>(ui->GetLayer(UICanvasKey::REVIVE));
        ASSERT_NE(revive, nullptr);
        // A raw pointer could not tell whether the screen was destroyed in the long wait below.
        // The Ref can be tested before it is used again.
        const ks::Ref<UI_Revival> kept(revive);
        // Lets the countdown run for a second, so the tap lands in the middle of it.
        Seconds(1.0f);
        ASSERT_TRUE(FindButton(revive, c.button)->Press());
        // Long enough for any video to end and any late payout window to close.
        Seconds(25.0f);
        // The choice itself ends the countdown, not only the screen going away: switched on again
        // (as a screen left running through a closing would be), it counts no further.
        ASSERT_TRUE(kept);
        kept->gameObject().SetActive(true);
        // One second more than a whole countdown, so one that was still able to run would reach
        // its end and show END_GAME.
        Seconds(1.0f + static_cast<float>(UI_Revival::timeWait));
        EXPECT_EQ(gm->IsPlayerDead(), !c.revived);
        EXPECT_EQ(WasShown(*ui, UICanvasKey::END_GAME), c.endScreen);
        if (c.gems == 100) {
            EXPECT_EQ(Gems(), 80);
        }
        if (c.gems == 19) {
            EXPECT_EQ(Gems(), 19);
            EXPECT_TRUE(WasShown(*ui, UICanvasKey::POPUP));
        }
        // The step lets the destruction finish before the statics are reset, and the instance
        // pointer is cleared because the next StartWithAds deletes this ads manager.
        engine.scene().DestroyNonPersistent();
        Step();
        GameManager::ResetStatics();
        AdManager::instance = nullptr;
    }
}

// ---------------------------------------------------------------- end screen

using EndScreen = InLevelFixture;

// What the end screen credits and shows: the reward table on show, the buttons 2 s later.
TEST_F(EndScreen, CreditsTheTableOnShowAndShowsTheRightButtons) {
    struct Case {
        const char* name;
        GameOverState state;
        int money;
        bool lastStage;
        const char* amounts;  // the reward elements' texts, in order
        bool x3, next;
    };
    // Without money there is nothing to triple, so the list is empty and the x3 button stays
    // hidden. A next button needs both a win and a stage after this one.
    const Case cases[] = {
        {"loss with money", GameOverState::LOSE, 30, false, "x30", true, false},
        {"loss without money", GameOverState::LOSE, 0, false, "", false, false},
        {"win below the last stage", GameOverState::WIN, 5, false, "x5", true, true},
        {"win on the last stage", GameOverState::WIN, 5, true, "x5", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithAds(ks::LocalAdsMode::Watch);
        const int stages = data->dataShop->GetStageCount();
        // Maps count from zero, so the last stage is the stage count minus one.
        Profile().SetCurrentMapChoose(c.lastStage ? stages - 1 : 0);
        // The state and the money have to be in place before ShowLayer, because showing the screen
        // is what pays. The coins are checked right after it, with no frame in between.
        GameoverController::state = c.state;
        gm->tempMoney = c.money;
        const int coins = Coins();
        auto* end = dynamic_cast<GameoverController*>(ui->ShowLayer(UICanvasKey::END_GAME));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(Coins(), coins + c.money);
        // The texts are joined into one string, so an extra, missing or reordered element fails
        // the comparison.
        std::string amounts;
        for (const auto& e : end->GetRewardElements()) amounts += e->GetAmountText();
        EXPECT_EQ(amounts, c.amounts);
        // 1.9 s is 38 frames and the next 0.2 s is 4 more, so the two checks stand on either side
        // of the 2 s delay.
        Seconds(1.9f);
        EXPECT_FALSE(ButtonShown(end, "BtnHome"));
        Seconds(0.2f);
        EXPECT_TRUE(ButtonShown(end, "BtnHome"));
        EXPECT_TRUE(ButtonShown(end, "BtnReplay"));
        EXPECT_EQ(ButtonShown(end, "BtnWatchVideoX3"), c.x3);
        EXPECT_EQ(ButtonShown(end, "BtnNextLevel"), c.next);
        engine.scene().DestroyNonPersistent();
        Step();
        GameManager::ResetStatics();
        AdManager::instance = nullptr;
    }
}

// x3 pays twice the money once and hides; the screen shown again credits nothing more.
TEST_F(EndScreen, TripleMoneyPaysOnceAndNothingIsCreditedTwice) {
    StartWithAds(ks::LocalAdsMode::Watch);
    GameoverController::state = GameOverState::LOSE;
    gm->tempMoney = 30;
    // Gems are credited by the same show, so the later checks cover both currencies.
    gm->firstTimeGem = 4;
    const int coins = Coins(), gems = Gems();
    AbsUICanvas* end = ui->ShowLayer(UICanvasKey::END_GAME);
    Seconds(2.1f);
    ASSERT_TRUE(FindButton(end, "BtnWatchVideoX3")->Press());
    // Long enough for the video to finish and its reward to arrive.
    Seconds(12.0f);
    // Showing the screen pays 30 and the video adds twice that: 30 + 60 = 90.
    EXPECT_EQ(Coins(), coins + 90);
    EXPECT_FALSE(ButtonShown(end, "BtnWatchVideoX3"));
    EXPECT_TRUE(std::count(events.begin(), events.end(), "WATCH_VIDEO_X3") == 1);
    // Shown again from the cache (and through the game manager's own routine): nothing new.
    ui->HideLayer(end);
    Seconds(1.0f);
    end = ui->ShowLayer(UICanvasKey::END_GAME);
    Seconds(2.1f);
    EXPECT_EQ(Coins(), coins + 90);
    EXPECT_EQ(Gems(), gems + 4);
    EXPECT_FALSE(ButtonShown(end, "BtnWatchVideoX3"));
}

// Three keys become a chest in one go and the popup asks to open it; two keys stay keys.
TEST_F(EndScreen, ThreeKeysMakeAChest) {
    // The level adds one key to those already held: 2 + 1 makes a chest and leaves 0 keys, while 1
    // + 1 stays at 2 keys.
    for (const int keys : {2, 1}) {
        SCOPED_TRACE(keys);
        StartWithAds(ks::LocalAdsMode::Watch);
        Profile().UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_KEY_OPEN_NEW_CRATE,
                                 keys - Profile().dataPlayer.amountKeyToOpenCrateNew);
        const int chests = Profile().dataPlayer.amountCrateNew;
        GameoverController::state = GameOverState::WIN;
        gm->tempKeyCrate = 1;
        ui->ShowLayer(UICanvasKey::END_GAME);
        Seconds(2.1f);
        const bool chest = keys + 1 >= 3;
        EXPECT_EQ(Profile().dataPlayer.amountKeyToOpenCrateNew, chest ? 0 : keys + 1);
        EXPECT_EQ(Profile().dataPlayer.amountCrateNew, chests + (chest ? 1 : 0));
        // The saved count is read as well as the one in memory, so a chest that exists only until
        // the game closes fails.
        EXPECT_EQ(PlayerPrefManager::GetDataUserSimple(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW),
                  chests + (chest ? 1 : 0));
        EXPECT_EQ(ui->IsLayerExisted(UICanvasKey::POPUP), chest);
        if (chest) {
            // Accepting hands the chest on; with no opening screen it stays in stock.
            auto* popup = ui->GetLayer(UICanvasKey::POPUP);
            ASSERT_TRUE(FindButton(popup, "BtnPopUpAccept")->Press());
            Seconds(1.0f);
            EXPECT_EQ(Profile().dataPlayer.amountCrateNew, chests + 1);
        }
        engine.scene().DestroyNonPersistent();
        Step();
        GameManager::ResetStatics();
        AdManager::instance = nullptr;
    }
}

TEST_F(EndScreen, AFirstLossIsLoggedOnce) {
    StartWithAds(ks::LocalAdsMode::Watch);
    GameoverController::state = GameOverState::LOSE;
    // Index 0 is the level that the event names LEVEL_1. It must not be marked as lost yet, or the
    // first loss would have nothing to log.
    ASSERT_FALSE(Profile().dataPlayer.listLevelLost[0]);
    // Both rounds lose the same level with the same profile, so the second one finds the mark left
    // by the first.
    for (int i = 0; i < 2; ++i) {
        AbsUICanvas* end = ui->ShowLayer(UICanvasKey::END_GAME);
        ui->HideLayer(end);
        Seconds(1.0f);
        ui->RemoveLayerGame();
        Step();
    }
    EXPECT_TRUE(Profile().dataPlayer.listLevelLost[0]);
    // Counts exact matches, so a second log entry fails just as a missing one does.
    EXPECT_TRUE(std::count(events.begin(), events.end(), "LEVEL_1_LOST") == 1);
}

// ---------------------------------------------------------------- lent items

using TryItems = InLevelFixture;

TEST_F(TryItems, EveryLentItemEndsItsTrialAndTheGunFallsBack) {
    StartWithAds(ks::LocalAdsMode::Watch);
    UserProfileController& p = Profile();
    const WeaponInventory* lentGun = nullptr;
    // Keeps the first gun that is not owned. Id 100 is left out because it is the gun the slot
    // falls back to, and lending it would hide whether the fallback happened.
    for (const auto& g : p.dataPlayer.listGunInventory)
        if (g.quantity == 0 && g.id != 100) lentGun = lentGun ? lentGun : &g;
    ASSERT_NE(lentGun, nullptr);
    ASSERT_FALSE(p.dataPlayer.listHatInventory.empty());
    // The ids are copied out because the checks go on using them after the profile has been
    // changed.
    const int gunId = lentGun->id, hatId = p.dataPlayer.listHatInventory.front().id;
    ASSERT_FALSE(p.IsThisItemUnlocked(hatId));
    ks::Settings& store = *ks::Settings::Instance();
    p.SetSlotEquipment(0, gunId);
    store.SetInt(PlayerPrefManager::KeyTryAmountItem(gunId), 2);
    store.SetInt(PlayerPrefManager::KeyTryAmountItem(hatId), 3);  // lent, not worn
    GameoverController::ResetTryItem(p);
    EXPECT_EQ(p.dataPlayer.arrayItemEquipping[0], 100);
    // The fallback has to reach the saved slot too, or the next start would equip the lent gun
    // again.
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyItemEquippingID(0)), 100);
    // The default of -1 tells a counter written as 0 from a key that is missing.
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyTryAmountItem(gunId), -1), 0);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyTryAmountItem(hatId), -1), 0);
}

// ---------------------------------------------------------------- HUD

using Hud = InLevelFixture;

TEST_F(Hud, TouchesFollowTheLevelsEvents) {
    StartWithAds(ks::LocalAdsMode::Watch);
    auto* hud = dynamic_cast<InGameCanvasController*>(ui->ShowLayer(UICanvasKey::INGAME));
    ASSERT_NE(hud, nullptr);
    Step();
    ASSERT_TRUE(hud->IsTouchEnabled());
    // The rows run in order on one HUD, and each starts from the state the last one left. A hit
    // during the boss's entrance and an enemy's death after the game is over must not turn touches
    // back on.
    const struct {
        GameplayEventType event;
        bool touches;
    } steps[] = {
        {GameplayEventType::BossShowStart, false}, {GameplayEventType::PlayerGetDamage, false},
        {GameplayEventType::BossShowDone, true},   {GameplayEventType::GameOver, false},
        {GameplayEventType::EnemyDie, false},      {GameplayEventType::RespawnComplete, true},
    };
    for (const auto& s : steps) {
        GameplayEvent::Trigger(s.event, Player());
        EXPECT_EQ(hud->IsTouchEnabled(), s.touches) << static_cast<int>(s.event);
    }
    // Compares addresses: the player's health must drive the very bar the HUD holds.
    EXPECT_EQ(Player()->health()->healthBar(), hud->bossProgressBar.Get());
    EXPECT_TRUE(hud->objHealthBar->activeSelf());
}

TEST_F(Hud, TheKillCounterShowsKillsOfTheLevelsEnemies) {
    // Three enemies in the layout give the counter its total of 3.
    StartWithAds(ks::LocalAdsMode::Watch, Layout(ks::Vec2{0, 0}, {{0, 40}, {0, 60}, {0, 80}}));
    auto* hud = dynamic_cast<InGameCanvasController*>(ui->ShowLayer(UICanvasKey::INGAME));
    Frames(2);
    EXPECT_EQ(hud->txtAmountEnemy->text, "Kill : 0/3");
    // The total is set by hand and a single event follows. The text must then say 2, which shows
    // that the HUD reads the game manager's number instead of counting events.
    gm->totalTroopKill = 2;
    GameplayEvent::Trigger(GameplayEventType::EnemyDie);
    EXPECT_EQ(hud->txtAmountEnemy->text, "Kill : 2/3");
}

TEST_F(Hud, AHitRestartsTheFlashAndShakesAgain) {
    StartWithAds(ks::LocalAdsMode::Watch);
    auto* hud = dynamic_cast<InGameCanvasController*>(ui->ShowLayer(UICanvasKey::INGAME));
    int shakes = 0;
    engine.events().Register<ks::CameraShakeEvent>([&](const ks::CameraShakeEvent&) { ++shakes; });
    GameplayEvent::Trigger(GameplayEventType::PlayerGetDamage);
    Frames(10);  // half a second: half the flash gone
    // The flash starts at 0.5 and fades over one second, so 0.25 is left after half of it. One
    // frame changes it by 0.025, which the tolerance allows for.
    EXPECT_NEAR(hud->imgHurtEffect->color.a, 0.25f, 0.03f);
    GameplayEvent::Trigger(GameplayEventType::PlayerGetDamage);
    // Checked with no frame after the hit, so the colour must be back at its full 0.5 at once.
    EXPECT_NEAR(hud->imgHurtEffect->color.a, 0.5f, 0.001f);
    EXPECT_EQ(shakes, 2);
    // 22 frames are 1.1 s, just past the end of the restarted fade.
    Frames(22);
    EXPECT_FALSE(hud->imgHurtEffect->gameObject().activeSelf());
}

}  // namespace

namespace {

// A small shop stand-in in the revival's stack.
void RegisterShopProbe(ks::Engine& engine, UICanvasController& ui) {
    engine.templates().Register("probe.MINI_SHOP", [](ks::GameObject& root) {
        LayerCanvasFactory::Frame frame;
        frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.0f);
        LayerCanvasFactory::Configure(*root.AddComponent<KorvaneSoldierCanvas>(), frame,
                                      UICanvasKey::MINI_SHOP);
    });
    // Has to run after StartWithAds, which replaces ui->data and would drop this entry.
    ui.data.SetTemplate(UICanvasKey::MINI_SHOP, "probe.MINI_SHOP");
}

// Under 20 gems the small shop opens over the revival and the countdown waits for it; closing the
// shop lets it run out.
TEST_F(Revival, TheCountdownWaitsUnderTheSmallShop) {
    StartWithAds(ks::LocalAdsMode::Watch);
    RegisterShopProbe(engine, *ui);
    Profile().UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, 19 - Gems());
    PlayerFalls();
    Seconds(3.5f);
    AbsUICanvas* revive = ui->GetLayer(UICanvasKey::REVIVE);
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(FindButton(revive, "BtnReviveGem")->Press());
    // Looked up without running a frame, so the shop has to open within the press itself.
    AbsUICanvas* shop = ui->GetLayer(UICanvasKey::MINI_SHOP);
    ASSERT_NE(shop, nullptr);
    // The countdown must not end in 15 s under the shop, yet must end within 10 s of its closing,
    // so it has to stand still while covered.
    Seconds(15.0f);
    EXPECT_FALSE(WasShown(*ui, UICanvasKey::END_GAME));
    ui->HideLayer(shop);
    Seconds(10.0f);
    EXPECT_TRUE(WasShown(*ui, UICanvasKey::END_GAME));
    EXPECT_EQ(Gems(), 19);
}

// An ending whose screen is already up shows no second one.
TEST_F(EndScreen, ASecondEndingDoesNotStackASecondScreen) {
    StartWithAds(ks::LocalAdsMode::Watch);
    // Takes the revival away, so the death leads straight to the end screen.
    gm->isHaveChance = false;
    gm->tempMoney = 10;
    const int coins = Coins();
    PlayerFalls();
    Seconds(3.5f);
    ASSERT_TRUE(ui->IsLayerExisted(UICanvasKey::END_GAME));
    gm->ReviveCharacter();  // re-arms the routine, as a revival does
    PlayerFalls();
    Seconds(3.5f);
    // Compares the whole stack, so a second END_GAME or any other layer left there fails.
    EXPECT_EQ(ui->DumpStacks()["Bottom"].dump(), R"(["END_GAME"])");
    // The second ending must not pay either: 10 coins in all, not 20.
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(Hud, ThePauseButtonOpensThePauseOnceAndItsButtonsResume) {
    StartWithAds(ks::LocalAdsMode::Watch);
    AbsUICanvas* hud = ui->ShowLayer(UICanvasKey::INGAME);
    Step();
    ASSERT_TRUE(FindButton(hud, "BtnPause")->Press());
    EXPECT_TRUE(gm->Paused);
    // Already paused: a second press neither resumes nor opens another pause screen.
    FindButton(hud, "BtnPause")->Press();
    // The back key is the other way to ask for a pause, and it must not stack a second pause
    // screen either.
    hud->ProcessBackButton();
    EXPECT_TRUE(gm->Paused);
    EXPECT_EQ(ui->DumpStacks()["Bottom"].dump(), R"(["INGAME","PAUSE_MENU"])");
    // Each button needs a paused game to start from. The first round uses the pause opened above,
    // and the back key at the end of a round opens the one for the next.
    for (const char* button : {"BtnResume", "BtnClosePause"}) {
        SCOPED_TRACE(button);
        AbsUICanvas* pause = ui->GetLayer(UICanvasKey::PAUSE_MENU);
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(FindButton(pause, button)->Press());
        EXPECT_FALSE(gm->Paused);
        // 20 frames are one second, enough for the pause screen to close and leave the stack.
        Frames(20);
        EXPECT_EQ(ui->DumpStacks()["Bottom"].dump(), R"(["INGAME"])");
        hud->ProcessBackButton();
        EXPECT_TRUE(gm->Paused);
    }
}

}  // namespace
