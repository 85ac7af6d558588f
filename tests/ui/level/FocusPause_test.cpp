#include <gtest/gtest.h>

#include "InLevelFixture.h"
#include "ui/level/InGameCanvasController.h"

namespace {

using FocusPause = InLevelFixture;

// A window that loses focus pauses a running level on its pause screen, which stays when the focus
// comes back; a level already behind another screen is left as it is.
TEST_F(FocusPause, LosingFocusPausesARunningLevelOnItsPauseScreen) {
    StartWithAds(ks::LocalAdsMode::Watch);
    ASSERT_NE(ui->ShowLayer(UICanvasKey::INGAME), nullptr);
    Step();
    ASSERT_NE(gm->mainCharacter.Get(), nullptr);
    ASSERT_FALSE(gm->Paused);
    engine.SendApplicationPause(true);
    EXPECT_TRUE(gm->Paused);
    EXPECT_TRUE(ui->IsCurrentLayer(UICanvasKey::PAUSE_MENU));
    engine.SendApplicationPause(false);
    EXPECT_TRUE(gm->Paused);
    EXPECT_TRUE(ui->IsCurrentLayer(UICanvasKey::PAUSE_MENU));
    // Focus lost again behind the pause screen: still one pause screen, still paused.
    engine.SendApplicationPause(true);
    EXPECT_TRUE(gm->Paused);
    int pauseScreens = 0;
    for (UICanvasKey k : ui->shownLayers) pauseScreens += k == UICanvasKey::PAUSE_MENU;
    EXPECT_EQ(pauseScreens, 1);
}

}  // namespace
