/*
 * Drives the message popup through the layer controller: what each kind shows, which action an
 * accept runs, and how popups stack, close and return from the cache. All of them share the key
 * POPUP, so a test finds the top one with Current after each change. The actions append words to
 * one list, whose content gives both the order and the number of runs. Settle between steps lets
 * the opening and closing clips end.
 */
#include "ui/layers/PopUpController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayerFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class Popups : public ::testing::Test, public LayerFixture {
protected:
    // Null when the current Bottom layer is something other than a message popup.
    PopUpController* Current() {
        return dynamic_cast<PopUpController*>(ui->GetCurrentLayer(AbsUICanvas::Position::Bottom));
    }
    std::vector<std::string> ran;
};

TEST_F(Popups, EachKindShowsItsTextsAndOnlyTheButtonsItOffers) {
    struct Case {
        const char* kind;
        std::function<AbsUICanvas*(UICanvasController&)> open;
        bool accept;
        bool chest;
    };
    const Case cases[] = {
        {"warning", [](UICanvasController& c) { return c.ShowPopUpWarning("Oops!", "No video"); }, false,
         false},
        {"option", [](UICanvasController& c) { return c.ShowPopUpOption("Oops!", "No video", [] {}); }, true,
         false},
        {"crate", [](UICanvasController& c) { return c.ShowCratePopUp("Oops!", "No video", [] {}); }, true,
         true},
    };
    // Each popup is closed and settled before the next opens, so the next kind can get the same
    // object from the cache and has to set its own texts and buttons.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* popup = dynamic_cast<PopUpController*>(c.open(*ui));
        ASSERT_NE(popup, nullptr);
        Settle();
        EXPECT_EQ(popup->txtTittle->text, "Oops!");
        EXPECT_EQ(popup->txtContent->text, "No video");
        EXPECT_EQ(popup->txtContentAccept->text, "Ok");
        EXPECT_EQ(popup->btnAccept->gameObject().activeSelf(), c.accept);
        EXPECT_EQ(popup->objBoxRare->activeSelf(), c.chest);
        popup->Close();
        Settle();
        EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::POPUP));
    }
}

TEST_F(Popups, TwoStackedPopupsEachRunTheirOwnAction) {
    ui->ShowPopUpOption("Lower", "first", [this] { ran.push_back("lower"); });
    ui->ShowPopUpOption("Upper", "second", [this] { ran.push_back("upper"); });
    Settle();
    PopUpController* upper = Current();
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->txtTittle->text, "Upper");
    upper->ClickAcceptSolution();
    Settle();
    PopUpController* lower = Current();
    ASSERT_NE(lower, nullptr);
    // Both were open together, so neither could be a reuse of the other, and each must hold its
    // own action.
    ASSERT_NE(lower, upper);
    EXPECT_EQ(lower->txtTittle->text, "Lower");
    lower->ClickAcceptSolution();
    EXPECT_EQ(ran, (std::vector<std::string>{"upper", "lower"}));
}

TEST_F(Popups, AnActionThatOpensAPopupKeepsTheNewPopupsAction) {
    // The action opens the second popup while the first accept is still running. If the accept
    // cleared the stored action after the call, it could wipe the new one, so the test checks
    // HasAcceptAction as well as the run order.
    ui->ShowPopUpOption("Sell?", "first", [this] {
        ran.push_back("sold");
        ui->ShowPopUpOption("Again?", "second", [this] { ran.push_back("again"); });
    });
    Settle();
    Current()->ClickAcceptSolution();
    Settle();
    PopUpController* second = Current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->txtTittle->text, "Again?");
    EXPECT_TRUE(second->HasAcceptAction());
    second->ClickAcceptSolution();
    EXPECT_EQ(ran, (std::vector<std::string>{"sold", "again"}));
}

TEST_F(Popups, AnAcceptWhoseActionIsUsedUpDoesNothingAndLeavesThePopupOpen) {
    ui->ShowPopUpOption("Buy?", "once", [this] { ran.push_back("bought"); });
    Settle();
    PopUpController* popup = Current();
    popup->ClickAcceptSolution();
    // Still closing: a second tap in the closing clip must not run the action again.
    popup->ClickAcceptSolution();
    EXPECT_EQ(ran, std::vector<std::string>{"bought"});

    // A warning shown after an option that was never accepted has no action of its own.
    ui->ShowPopUpOption("Left", "open", [this] { ran.push_back("left"); });
    ui->ShowPopUpWarning("Oops!", "plain");
    Settle();
    PopUpController* warning = Current();
    EXPECT_FALSE(warning->HasAcceptAction());
    // Called directly, since a warning hides its accept button. Without an action the click
    // neither closes the warning nor runs the one of the option beneath.
    warning->ClickAcceptSolution();
    EXPECT_TRUE(ui->IsCurrentLayer(UICanvasKey::POPUP));
    EXPECT_EQ(Current(), warning);
    EXPECT_EQ(ran, std::vector<std::string>{"bought"});
}

TEST_F(Popups, APopupOpensAndClosesWhileTheGameIsPaused) {
    Pause();
    AbsUICanvas* popup = ui->ShowPopUpWarning("Paused", "still works");
    // With the time scale at 0 these 40 frames move only unscaled time, so a clip on game time
    // would never finish.
    Settle();
    EXPECT_TRUE(popup->isLayerAnimOpenDone);
    popup->Close();
    Settle();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(ui->IsCachedLayer(UICanvasKey::POPUP));
    // Reused from the cache with the new texts.
    auto* again = dynamic_cast<PopUpController*>(ui->ShowPopUpWarning("Second", "time"));
    EXPECT_EQ(again, popup);
    EXPECT_EQ(again->txtTittle->text, "Second");
}

TEST_F(Popups, CloseAllPopupBottomClosesOnlyMessagePopups) {
    ui->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    ui->ShowPopUpWarning("a", "1");
    ui->ShowPopUpWarning("b", "2");
    Settle();
    ui->CloseAllPopupBottom();
    Settle();
    // Both popups have the same key, so this is false only when neither is left.
    EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::POPUP));
    EXPECT_TRUE(ui->IsCurrentLayer(UICanvasKey::CANVAS_LOBBY));
}

}  // namespace
