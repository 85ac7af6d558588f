/*
 * Opens the whole lobby and checks its tabs, the level map and the back key through taps,
 * scrolling and events. Profile values and the result of the last level are set before Open,
 * because the map takes them up as it is first shown. After a tap or a scroll the tests run frames
 * until the movement has settled, and only then read the canvases, buttons and texts.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "platform/core/AppEvents.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PageScroll.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/lobby/AbsTabLobby.h"
#include "ui/lobby/MainLobbyController.h"
#include "ui/lobby/TabViewButtonElement.h"
#include "ui/lobby/TabViewController.h"

namespace {

MainLobbyController* Map(LobbyController& lobby) {
    // The map is the middle of the five tabs. The result is null if that tab is of another type,
    // and at() throws if the list is shorter.
    return dynamic_cast<MainLobbyController*>(lobby.listTabLobby.at(2));
}

bool IsShown(LobbyFixture& f, const std::string& name) {
    ks::GameObject* o = f.Find(name);
    return o && o->activeInHierarchy();
}

std::string TextOf(LobbyFixture& f, const std::string& name) {
    ks::GameObject* o = f.Find(name);
    // The text may sit on the named object or below it, so button labels and plain texts can both
    // be read; anything missing gives an empty string.
    ks::Text* t = o ? o->GetComponentInChildren<ks::Text>(true) : nullptr;
    return t ? t->text : "";
}

TEST(LobbyTabs, OpensOnTheMapAndASwipeToTheShopLeavesOnlyItsCanvasOn) {
    LobbyFixture f;
    LobbyController* lobby = f.Open();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->listTabLobby.size(), 5u);
    EXPECT_EQ(lobby->curentTab, 2);
    // Four tabs of one width and a chosen one of 1.5 widths share the 1080 bar, giving about 196.4
    // each.
    EXPECT_FLOAT_EQ(TabViewButtonElement::defaultWidthValue, 1080.0f / 5.5f);
    // The map was shown (its starter-pack day counter exists) and no other tab was.
    EXPECT_NE(Map(*lobby)->dayPlayCounter, nullptr);
    // The ranking tab fills in this text when it is shown, so an empty one means it has not been
    // shown yet.
    EXPECT_EQ(TextOf(f, "TxtRankWon"), "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lobby->listTabLobby[i]->IsCanvasEnabled(), i == 2) << "tab " << i;

    ASSERT_TRUE(f.Tap("TabButton_0"));
    f.Step(40);
    EXPECT_EQ(lobby->curentTab, 0);
    // The swipe has come to rest, so the canvases that were passed or left must be off again.
    EXPECT_FALSE(lobby->needUpdate);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lobby->listTabLobby[i]->IsCanvasEnabled(), i == 0) << "tab " << i;
    EXPECT_TRUE(lobby->tabView->listElement[0]->isBeChoosed);
    EXPECT_FALSE(lobby->tabView->listElement[2]->isBeChoosed);

    // The ranking tab shows the player's own record when it is swiped to.
    ASSERT_TRUE(f.Tap("TabButton_3"));
    f.Step(40);
    EXPECT_EQ(TextOf(f, "TxtRankWon"), "Levels won: 0");
}

TEST(LobbyMap, LevelButtonsWithLastLevelThree) {
    LobbyFixture f(12);
    f.profile().UpdateLastLevelReached(3);
    LobbyController* lobby = f.Open();
    ASSERT_NE(lobby, nullptr);
    // Levels 0 to 5 are the six buttons of the first page.
    for (int level = 0; level < 6; ++level) {
        const std::string name = "LevelButton_" + std::to_string(level);
        ks::GameObject* button = f.Find(name);
        ASSERT_NE(button, nullptr) << name;
        const bool open = level <= 3;
        EXPECT_EQ(button->GetComponent<ks::Button>()->interactable, open) << name;
        // A locked level stays visible; it only loses its label and stops answering taps.
        EXPECT_EQ(IsShown(f, name), true) << name;
        ks::GameObject* label = button->transform().Find("LevelName")
                                    ? &button->transform().Find("LevelName")->gameObject()
                                    : nullptr;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->activeSelf(), open) << name;
        if (open) {
            // Labels count from one: level 0 reads 1 and level 3 reads 4.
            EXPECT_EQ(label->GetComponent<ks::Text>()->text, std::to_string(level + 1));
        }
    }
    EXPECT_FALSE(f.Tap("LevelButton_4"));
    // The second page, scrolled into view: its third button shows level 8.
    auto* scroll = Map(*lobby)->levelList->gameObject().GetComponent<ks::ScrollView>();
    // Position 1 is the far end of the list, which with twelve stages is the second page; the
    // frames after it let the list fill that page.
    scroll->SetVerticalNormalizedPosition(1.0f);
    f.Step(3);
    ks::GameObject* eight = f.Find("LevelButton_8");
    ASSERT_NE(eight, nullptr);
    auto* page = eight->transform().parent()->gameObject().GetComponent<MapLocation>();
    ASSERT_NE(page, nullptr);
    // Slot 2 of the second page is level 1 * 6 + 2 = 8.
    EXPECT_EQ(page->listLevelButton.at(2)->indexButton, 8);
}

TEST(LobbyMap, ButtonsPastTheStagesAreHiddenAndOneStageScrollsToTheBottom) {
    struct Case {
        int stages;
        int firstHidden;
    } cases[] = {{9, 9}, {1, 1}};
    for (const Case& c : cases) {
        LobbyFixture f(c.stages);
        // A stored level beyond both lists leaves no stage locked, so only the number of stages
        // decides what is hidden.
        f.profile().UpdateLastLevelReached(50);
        LobbyController* lobby = f.Open();
        ASSERT_NE(lobby, nullptr);
        auto* scroll = Map(*lobby)->levelList->gameObject().GetComponent<ks::ScrollView>();
        scroll->SetVerticalNormalizedPosition(1.0f);
        f.Step(3);
        // Nine stages take two pages with twelve buttons, of which LevelButton_8 is the last
        // shown. One stage leaves only LevelButton_0.
        const std::string hidden = "LevelButton_" + std::to_string(c.firstHidden);
        EXPECT_FALSE(IsShown(f, hidden)) << c.stages << " stages";
        EXPECT_FALSE(f.Tap(hidden));
        EXPECT_TRUE(IsShown(f, "LevelButton_" + std::to_string(c.firstHidden - 1))) << c.stages << " stages";
    }
}

TEST(LobbyMap, AWinAdvancesTheMapUnlessItWasTheLastStage) {
    // A win on level 2 moves to 3, a win on the last level 11 stays there, and a level not passed
    // changes nothing.
    struct Case {
        int level;
        bool passed;
        int expected;
    } cases[] = {{2, true, 3}, {11, true, 11}, {2, false, 2}};
    for (const Case& c : cases) {
        LobbyFixture f(12);
        f.profile().UpdateLastLevelReached(c.level);
        f.profile().SetCurrentMapChoose(c.level);
        f.data->isPassCurrentLevel = c.passed;
        ASSERT_NE(f.Open(), nullptr);
        EXPECT_EQ(f.profile().dataPlayer.lastLevelReached, c.expected) << "level " << c.level;
        EXPECT_EQ(f.profile().dataPlayer.currentLevel, c.expected) << "level " << c.level;
        // The result is cleared once used; left set, the next opening of the lobby would advance
        // the map again.
        EXPECT_FALSE(f.data->isPassCurrentLevel);
    }
}

TEST(LobbyBackKey, AsksBeforeQuittingAndKeepsTheLobby) {
    LobbyFixture f;
    ASSERT_NE(f.Open(), nullptr);
    f.engine.events().Trigger(ks::BackKeyPressed{});
    f.Step(40);
    EXPECT_TRUE(UICanvasController::Instance->IsLayerExisted(UICanvasKey::CANVAS_LOBBY));
    EXPECT_EQ(TextOf(f, "PopUpTitle"), "Quit?");
    // The key alone only raises the question; the quit is requested once the pop-up is accepted.
    EXPECT_FALSE(f.engine.quitRequested());
    ASSERT_TRUE(f.Tap("BtnPopUpAccept"));
    f.Step(2);
    EXPECT_TRUE(f.engine.quitRequested());
}

}  // namespace
