/*
 * Drives the character screen through a real headless lobby by tapping named objects, then checks
 * both what is displayed and what the profile holds. Each test opens the screen by way of the
 * upgrade tab and, where a purchase is involved, sets an exact coin balance before tapping. A
 * purchase reaches the profile within the tap itself, while the buttons and pop-ups that follow
 * from it are checked only after some frames have run.
 */
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "platform/ui/Text.h"
#include "ui/lobby/ChooseCharacterController.h"

namespace {

class LobbyCharacters : public ::testing::Test {
protected:
    // The lobby on the upgrade tab, the character screen opened from its button.
    ChooseCharacterController* OpenCharacters() {
        if (!f.Open()) return nullptr;
        f.Tap("TabButton_1");
        // Forty frames are about 0.67 s, time for the tab swipe to settle before the next button
        // is tapped.
        f.Step(40);
        if (!f.Tap("BtnChangeSoldier")) return nullptr;
        f.Step(40);
        return UICanvasController::Instance->GetLayer<ChooseCharacterController>();
    }
    bool Shown(const std::string& name) {
        // A missing object, an inactive one and an active one under an inactive parent all read as
        // not shown.
        ks::GameObject* o = f.Find(name);
        return o && o->activeInHierarchy();
    }
    std::string Price() {
        ks::GameObject* o = f.Find("TxtCharacterPrice");
        return o ? o->GetComponent<ks::Text>()->text : "";
    }
    void SetCoins(int coins) {
        // UpdateBaseItem takes a change and not a total, so the difference is passed: with 1200
        // coins held and 4999 wanted, it adds 3799.
        f.profile().UpdateBaseItem(USER_DATA_SIMPLE::COIN,
                                   coins - f.profile().GetBaseItem(USER_DATA_SIMPLE::COIN));
    }
    std::string PopUpTitle() {
        ks::GameObject* o = f.Find("PopUpTitle");
        return o && o->activeInHierarchy() ? o->GetComponent<ks::Text>()->text : "";
    }

    LobbyFixture f;
};

TEST_F(LobbyCharacters, OpeningPreviewsTheCurrentCharacterAsSelected) {
    ChooseCharacterController* screen = OpenCharacters();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currenID, f.profile().dataPlayer.currentChooseCharacterID);
    EXPECT_FALSE(Shown("BtnBuyCharacter"));
    EXPECT_TRUE(Shown("ObjSelected"));
    EXPECT_TRUE(Shown("ObjBought"));
    EXPECT_TRUE(Shown("CharacterAvatar_2"));
}

TEST_F(LobbyCharacters, TooFewCoinsShowsOnlyThePopUp) {
    ChooseCharacterController* screen = OpenCharacters();
    ASSERT_NE(screen, nullptr);
    // One coin below the price of 5000, the closest balance that must still be refused.
    SetCoins(4999);
    // Avatars count from zero and character IDs from one, so this avatar previews character 2.
    ASSERT_TRUE(f.Tap("CharacterAvatar_1"));
    EXPECT_EQ(Price(), "5000");
    EXPECT_TRUE(Shown("ObjNotBought"));
    ASSERT_TRUE(f.Tap("BtnBuyCharacter"));
    f.Step(40);
    EXPECT_EQ(PopUpTitle(), "Oops!");
    EXPECT_FALSE(f.profile().IsHaveThisCharacter(2));
    EXPECT_EQ(f.profile().GetBaseItem(USER_DATA_SIMPLE::COIN), 4999);
}

TEST_F(LobbyCharacters, BuyingKeepsTheCurrentOneAndASecondTapSelects) {
    ChooseCharacterController* screen = OpenCharacters();
    ASSERT_NE(screen, nullptr);
    const int before = f.profile().dataPlayer.currentChooseCharacterID;
    SetCoins(5000);
    ASSERT_TRUE(f.Tap("CharacterAvatar_1"));
    ASSERT_TRUE(f.Tap("BtnBuyCharacter"));
    // The second tap comes before any frame refreshes the screen: it selects, it never pays again.
    ASSERT_TRUE(f.Tap("BtnBuyCharacter"));
    EXPECT_TRUE(f.profile().IsHaveThisCharacter(2));
    // 5000 less a single price of 5000 leaves 0, so the second tap cost nothing.
    EXPECT_EQ(f.profile().GetBaseItem(USER_DATA_SIMPLE::COIN), 0);
    EXPECT_EQ(f.profile().dataPlayer.currentChooseCharacterID, 2);
    // Without this, the selection check above would also hold if character 2 had been current from
    // the start.
    EXPECT_NE(before, 2);
    f.Step(2);
    EXPECT_FALSE(Shown("BtnBuyCharacter"));
    EXPECT_TRUE(Shown("ObjSelected"));
}

TEST_F(LobbyCharacters, BuyingAloneLeavesTheCurrentCharacter) {
    ChooseCharacterController* screen = OpenCharacters();
    ASSERT_NE(screen, nullptr);
    const int before = f.profile().dataPlayer.currentChooseCharacterID;
    SetCoins(5000);
    ASSERT_TRUE(f.Tap("CharacterAvatar_1"));
    ASSERT_TRUE(f.Tap("BtnBuyCharacter"));
    f.Step(40);
    EXPECT_EQ(PopUpTitle(), "Congratulation!");
    EXPECT_EQ(f.profile().dataPlayer.currentChooseCharacterID, before);
    EXPECT_TRUE(Shown("ObjBought"));
    // The button stays after a purchase because the next tap on it selects the character; it goes
    // away once that character is the current one.
    EXPECT_TRUE(Shown("BtnBuyCharacter"));
}

TEST_F(LobbyCharacters, TheBackButtonClosesTheScreen) {
    ASSERT_NE(OpenCharacters(), nullptr);
    ASSERT_TRUE(f.Tap("BtnBackCharacter"));
    f.Step(40);
    EXPECT_FALSE(UICanvasController::Instance->IsCurrentLayer(UICanvasKey::CHOOSE_CHARACTER));
    EXPECT_TRUE(UICanvasController::Instance->IsCurrentLayer(UICanvasKey::CANVAS_LOBBY));
}

}  // namespace
