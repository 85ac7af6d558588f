/*
 * Presses the booster screen's buttons and checks that three records agree afterwards: the
 * profile's coins and stocks, the static chosen flags, and the choice written to the settings
 * store. A typical case sets the balances with Give, opens the screen with Open, presses, then
 * reads back through Profile, UI_Booster and Stored. The store belongs to the fixture and outlives
 * the engine, so a test can drop the engine and start another over the same saved values. The
 * flags and the settings instance are process-wide, so SetUp and TearDown both put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../data/profile/ProfileFixture.h"
#include "FailingSettings.h"
#include "GameStatics.h"
#include "data/profile/BoosterChoice.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "level/GameplayEvent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "ui/layers/LayerTemplates.h"
#include "ui/layers/PopUpController.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/BoosterButton.h"
#include "ui/level/UI_Booster.h"

namespace {

// A scene with the real data manager (real catalogue, in-memory store), the layer manager and the
// booster screen's real template.
class BoosterScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        // The store has to be installed before StartData, because starting the data manager loads
        // the saved profile and gives back choices left in the store.
        ks::Settings::SetInstance(&store);
        engine = std::make_unique<ks::Engine>(std::make_unique<ks::ManualClock>(), 3);
        engine->AddSystem<ks::AnimationSystem>(*engine);
        engine->AddSystem<ks::TweenManager>();
        ks::UISystem::Get(*engine);
        LayerTemplates::Register(*engine);
        UI_Booster::RegisterTemplate(*engine);
        // The handler belongs to this engine's events. Restart does not register it again, so
        // pauses stops counting after a restart.
        engine->events().Register<GameplayEvent>([this](const GameplayEvent& e) {
            if (e.EventType == GameplayEventType::Pause) ++pauses;
        });
        StartData();
        ui = engine->scene().CreateObject("UI")->AddComponent<UICanvasController>();
        ui->data = LayerTemplates::GetData();
        Step();
    }
    void TearDown() override {
        // The engine goes first, while the store is still installed, so whatever its objects do on
        // destruction still finds the settings they ran with.
        engine.reset();
        ResetGameStatics();
        ks::Settings::SetInstance(nullptr);
        ks::Log::SetQuiet(false);
    }
    // Returns nothing and fills the field instead, because ASSERT_NE can only be used in a void
    // function.
    void StartData() {
        data = DataManager::Ensure(*engine, ks::test::RealCatalogue());
        ASSERT_NE(data, nullptr);
    }
    // The process ends and starts again over the same store: a new engine, fresh statics.
    void Restart() {
        // Only the data side is rebuilt. ui and screens opened earlier belonged to the old engine,
        // so after a restart a test may use Profile, Shop and Stored but not Open or an old screen
        // pointer.
        engine.reset();
        ResetGameStatics();
        ks::Log::SetQuiet(true);
        ks::Settings::SetInstance(&store);
        engine = std::make_unique<ks::Engine>(std::make_unique<ks::ManualClock>(), 3);
        StartData();
    }
    // One frame is 1/60 s of game time, so Step(40) passes about 0.67 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60.0f);
    }
    UserProfileController& Profile() { return *data->userProfile; }
    const DataShopController& Shop() { return *data->dataShop; }
    // Sets the coins and every stock as the case needs them.
    void Give(int coins, int stock) {
        // UpdateBaseItem adds a difference, so the target minus the present amount is passed: to
        // go from 5000 coins to 7 it gets -4993.
        Profile().UpdateBaseItem(USER_DATA_SIMPLE::COIN, coins - Profile().dataPlayer.coin);
        for (int i = 0; i < BoosterChoice::kBoosterCount; ++i) {
            // The cast relies on the BoosterType values running from 0 to kBoosterCount - 1
            // without gaps.
            const auto type = static_cast<BoosterType>(i);
            Profile().UpdateBaseItem(BoosterChoice::StockKind(type),
                                     stock - BoosterChoice::Stock(Profile(), type));
        }
    }
    // The place is a static that the screen goes by, so it is set before the layer is shown. The
    // result is null when the layer did not open or is of another type, and the frame after it
    // lets the new screen run once.
    UI_Booster* Open(WhereMyBoosterNow where = WhereMyBoosterNow::LobbyScene) {
        UI_Booster::whereMyBoosterNow = where;
        auto* layer = dynamic_cast<UI_Booster*>(ui->ShowLayer(UICanvasKey::BOOSTER));
        Step();
        return layer;
    }
    // A missing key and a stored kNotChosen read the same here, so a test cannot tell a cleared
    // choice from one that was never written.
    int Stored(BoosterType type) {
        return store.GetInt(BoosterChoice::KeyBoosterChosen(type), BoosterChoice::kNotChosen);
    }

    // Declared before the engine because members are destroyed in reverse order, which keeps the
    // store alive longer than the engine.
    ks::test::FailingSettings store;
    std::unique_ptr<ks::Engine> engine;
    DataManager* data = nullptr;
    // Not owned: the component lives in the engine's scene and goes with it.
    UICanvasController* ui = nullptr;
    int pauses = 0;
};

// Choosing pays with stock first, then coins, and otherwise opens the "Oops!" popup and pays nothing.
TEST_F(BoosterScreen, ChoosingPaysStockFirstThenCoinsElseShowsThePopup) {
    struct Case {
        const char* name;
        BoosterType type;
        int coins, stock;
        bool chosen;
        int coinsAfter, stockAfter, storedAfter;
        bool popup;
    };
    // Prices come from the catalogue, so the cases keep testing the same limits when a price
    // changes.
    const int hp = Shop().priceBoosterHP;
    const int ms = Shop().priceBoosterMS;
    // The limits are tried from both sides: the price plus 7 leaves 7 coins, the exact price is
    // enough and leaves 0, and one coin less buys nothing. In the first row 5000 coins stay
    // untouched because one of the 2 units pays.
    const Case cases[] = {
        {"stock first", BoosterType::HP, 5000, 2, true, 5000, 1, BoosterChoice::kPaidByUnit, false},
        {"coins without stock", BoosterType::HP, hp + 7, 0, true, 7, 0, BoosterChoice::kPaidByCoins, false},
        {"exactly the price", BoosterType::MS, ms, 0, true, 0, 0, BoosterChoice::kPaidByCoins, false},
        {"not enough", BoosterType::MS, ms - 1, 0, false, ms - 1, 0, BoosterChoice::kNotChosen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Give(c.coins, c.stock);
        UI_Booster* screen = Open();
        ASSERT_NE(screen, nullptr);
        BoosterButton* button = screen->GetButton(c.type);
        ASSERT_TRUE(button->btnOnClick->Press());
        Step();
        EXPECT_EQ(button->isBeChooses, c.chosen);
        EXPECT_EQ(UI_Booster::ChosenFlag(c.type), c.chosen);
        EXPECT_EQ(Profile().dataPlayer.coin, c.coinsAfter);
        EXPECT_EQ(BoosterChoice::Stock(Profile(), c.type), c.stockAfter);
        EXPECT_EQ(Stored(c.type), c.storedAfter);
        // Checked in both directions, so a popup opened by a successful payment fails too.
        EXPECT_EQ(ui->IsLayerExisted(UICanvasKey::POPUP), c.popup);
        if (c.popup) {
            EXPECT_EQ(PopUpController::strTittle, UI_Booster::kNotEnoughTitle);
        }
        // Clean slate for the next case: refund, close everything.
        if (c.chosen) button->btnRemove->Press();
        ui->HideLayer(UICanvasKey::POPUP);
        ui->HideLayer(UICanvasKey::BOOSTER);
        // Gives the closing layers time to finish before the next case opens the same screen.
        Step(40);
    }
}

// Each booster refunds by its own payment, whatever the others were paid with.
TEST_F(BoosterScreen, RemovingRefundsByEachBoostersOwnPayment) {
    Give(5000, 0);
    // One HP unit and no damage unit make the two boosters pay in different ways on the same
    // screen.
    Profile().UpdateBaseItem(USER_DATA_SIMPLE::BOOSTER_HP, 1);
    UI_Booster* screen = Open();
    screen->boosterHP->btnOnClick->Press();
    screen->boosterDamage->btnOnClick->Press();
    EXPECT_EQ(screen->typeBoosterHP, EquipBoosterType::BOOSTER_UNIT);
    EXPECT_EQ(screen->typeBoosterDamage, EquipBoosterType::MONEY);
    EXPECT_EQ(Profile().dataPlayer.coin, 5000 - Shop().priceBoosterDMG);

    screen->boosterDamage->btnRemove->Press();
    EXPECT_EQ(Profile().dataPlayer.coin, 5000) << "the damage booster gives back coins";
    EXPECT_EQ(BoosterChoice::Stock(Profile(), BoosterType::HP), 0) << "and no HP unit";
    EXPECT_FALSE(UI_Booster::isChoosesDamage);
    EXPECT_EQ(Stored(BoosterType::Damage), BoosterChoice::kNotChosen);

    // The last payment made was in coins. If the boosters shared one payment record, this remove
    // would return coins instead of the unit.
    screen->boosterHP->btnRemove->Press();
    EXPECT_EQ(BoosterChoice::Stock(Profile(), BoosterType::HP), 1);
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
    EXPECT_FALSE(UI_Booster::isChoosesHP);
    // A second remove has nothing left to give back.
    screen->boosterHP->btnRemove->Press();
    EXPECT_EQ(BoosterChoice::Stock(Profile(), BoosterType::HP), 1);
}

// The handlers are called directly because the click button is hidden once a booster is chosen.
// The price must be missing once after both calls, and a single remove must bring back the full
// 5000.
TEST_F(BoosterScreen, ASecondChooseOfAChosenBoosterPaysNothing) {
    Give(5000, 0);
    UI_Booster* screen = Open();
    screen->boosterArmor->OnClickButton();
    screen->boosterArmor->OnClickButton();
    EXPECT_EQ(Profile().dataPlayer.coin, 5000 - Shop().priceBoosterArmor);
    screen->boosterArmor->OnClickRemove();
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
}

// The button shows the stock ("x{n}") while there is any, the price otherwise, and the chosen look
// with its remove button once chosen.
TEST_F(BoosterScreen, TheCardShowsStockPriceOrChosen) {
    Give(5000, 3);
    // Takes the MS stock from 3 to 0, so one screen shows both looks: HP by its stock and MS by
    // its price.
    Profile().UpdateBaseItem(USER_DATA_SIMPLE::BOOSTER_MS, -3);
    UI_Booster* screen = Open();
    BoosterButton& hp = *screen->boosterHP;
    EXPECT_EQ(hp.txtAmountRemain->text, "x3");
    EXPECT_TRUE(hp.objUse->activeSelf());
    EXPECT_FALSE(hp.txtPrice->gameObject().activeSelf());
    BoosterButton& ms = *screen->boosterMs;
    EXPECT_FALSE(ms.objUse->activeSelf());
    EXPECT_TRUE(ms.txtPrice->gameObject().activeSelf());
    EXPECT_EQ(ms.txtPrice->text, std::to_string(Shop().priceBoosterMS));
    hp.OnClickButton();
    EXPECT_TRUE(hp.objChoose->activeSelf());
    EXPECT_FALSE(hp.objNotChoose->activeSelf());
    EXPECT_TRUE(hp.btnRemove->gameObject().activeSelf());
    EXPECT_FALSE(hp.btnOnClick->gameObject().activeSelf());
    hp.OnClickRemove();
    EXPECT_TRUE(hp.btnOnClick->gameObject().activeSelf());
    EXPECT_FALSE(hp.btnRemove->gameObject().activeSelf());
}

TEST_F(BoosterScreen, TheStageCaptionCountsFromOne) {
    // Levels are stored from zero, so 4 has to read as stage 5.
    Profile().dataPlayer.currentLevel = 4;
    UI_Booster* screen = Open();
    EXPECT_EQ(screen->txtCurrentStage->text, "STAGE - 5");
}

// A payment the store refuses spends nothing and chooses nothing.
TEST_F(BoosterScreen, APaymentThatDoesNotLandChoosesNothing) {
    Give(5000, 0);
    UI_Booster* screen = Open();
    // Writes start failing only after the balance is set and the screen is open, so the payment is
    // the first thing to meet the failure.
    store.FailFromNextWrite();
    screen->boosterHP->OnClickButton();
    store.Heal();
    EXPECT_FALSE(screen->boosterHP->isBeChooses);
    EXPECT_FALSE(UI_Booster::isChoosesHP);
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
    // A stored kPaidByCoins would make the next start refund a price that was never paid, lifting
    // the coins above 5000.
    EXPECT_NE(Stored(BoosterType::HP), BoosterChoice::kPaidByCoins);
}

// A game that quits after paying and before the level gives the boosters back at its next start.
TEST_F(BoosterScreen, AChoiceLeftByAQuitGameIsRefundedAtTheNextStart) {
    // HP has no stock and is paid in coins, while damage gets two units and uses one, so the
    // restart has to undo both kinds of payment.
    Give(5000, 0);
    Profile().UpdateBaseItem(USER_DATA_SIMPLE::BOOSTER_DMG, 2);
    UI_Booster* screen = Open();
    screen->boosterHP->OnClickButton();
    screen->boosterDamage->OnClickButton();
    ASSERT_EQ(Profile().dataPlayer.coin, 5000 - Shop().priceBoosterHP);

    Restart();
    // No screen is opened after the restart, so the refund has to come from starting the data
    // manager alone.
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
    EXPECT_EQ(BoosterChoice::Stock(Profile(), BoosterType::Damage), 2);
    EXPECT_EQ(Stored(BoosterType::HP), BoosterChoice::kNotChosen);
    EXPECT_EQ(Stored(BoosterType::Damage), BoosterChoice::kNotChosen);

    // Refunded once: a third start gives nothing more.
    Restart();
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
}

// The choice applied to a player is not refunded later.
TEST_F(BoosterScreen, ChoicesClearedWhenThePlayerIsCreatedAreNotRefunded) {
    Give(5000, 0);
    UI_Booster* screen = Open();
    screen->boosterHP->OnClickButton();
    // Forgets the stored choices without paying them back. RefundLeft then finds nothing, and the
    // price stays spent.
    BoosterChoice::ClearAll();
    EXPECT_EQ(BoosterChoice::RefundLeft(Profile(), Shop()), 0);
    EXPECT_EQ(Profile().dataPlayer.coin, 5000 - Shop().priceBoosterHP);
}

// In a level the back key, the close button and play all mean play: the screen closes with its
// choices kept for the player and the game resumes; a second tap does nothing more.
TEST_F(BoosterScreen, InALevelBackCloseAndPlayAllPlay) {
    enum class Way { Back, Close, Play };
    for (Way way : {Way::Back, Way::Close, Way::Play}) {
        SCOPED_TRACE(static_cast<int>(way));
        Give(5000, 0);
        UI_Booster* screen = Open(WhereMyBoosterNow::GamePlayScene);
        screen->boosterMs->OnClickButton();
        // Reset after the screen is open, so only events from leaving it are counted.
        pauses = 0;
        if (way == Way::Back) screen->ProcessBackButton();
        if (way == Way::Close) screen->btnClose->Press();
        if (way == Way::Play) screen->btnPlayGame->Press();
        // This is the second tap, made after each of the three ways. Two requests to play must
        // still send a single Pause event.
        screen->OnClickPlay();
        Step(40);
        EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::BOOSTER));
        EXPECT_EQ(pauses, 1);
        EXPECT_TRUE(UI_Booster::isChoosesMS) << "the flag waits for the player";
        EXPECT_TRUE(screen->objectCashGemShow->activeSelf());
        // No player is created here to use up the choice, so the flag and the stored payment are
        // cleared by hand before the next round.
        UI_Booster::isChoosesMS = false;
        BoosterChoice::ClearAll();
    }
}

TEST_F(BoosterScreen, FromTheLobbyTheCurrencyIsHiddenAndTheUpgradeWithoutItsPopupSpendsNothing) {
    Give(5000, 0);
    UI_Booster* screen = Open(WhereMyBoosterNow::LobbyScene);
    EXPECT_FALSE(screen->objectCashGemShow->activeSelf());
    screen->btnUpgrade->Press();
    Step();
    EXPECT_TRUE(ui->IsLayerExisted(UICanvasKey::BOOSTER));
    EXPECT_EQ(Profile().dataPlayer.coin, 5000);
}

}  // namespace
