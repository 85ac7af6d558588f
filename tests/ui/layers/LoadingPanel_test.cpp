/*
 * Tests the two things that cover the screen during a wait: the panel that fades around a scene
 * change, and the loading overlay of the layer controller. The target scene holds just a marker
 * object, so finding the marker tells that the load has happened. Both waits run with the game
 * paused, which shows that they count real time.
 */
#include "ui/layers/LoadingPanel.h"

#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "data/profile/DataManager.h"
#include "platform/core/GameObject.h"
#include "ui/layers/UICanvasLoading.h"

namespace {

class Fades : public ::testing::Test, public LayerFixture {
protected:
    Fades() {
        engine.RegisterScene("Next", [](ks::Engine& e) { e.scene().CreateObject("NextSceneMarker"); });
        ks::GameObject* data =
            engine.Instantiate([](ks::GameObject& root) { root.AddComponent<DataManager>(); }, "DataManager");
        panel = LoadingPanel::Create(*data);
        Step();
    }
    LoadingPanel* panel = nullptr;
};

TEST_F(Fades, ASceneChangeFadesOutLoadsBehindThePanelAndFadesBackEvenWhilePaused) {
    Pause();
    DataManager::instance->LoadLevel("Next");
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(engine.scene().Find("NextSceneMarker"), nullptr);
    Step(70);  // the fade out, the wait behind the panel and the load
    EXPECT_NE(engine.scene().Find("NextSceneMarker"), nullptr);
    ASSERT_NE(DataManager::instance, nullptr);  // the panel's owner outlives the scene
    Step(40);                                   // the fade back
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(Fades, TheLoadingOverlayHidesItselfAfterAMinuteUnlessToldToStay) {
    ui->ShowLoading(true);
    EXPECT_TRUE(ui->IsLayerLoadingActive());
    Pause();
    // 3660 frames are 61 s, one second past the limit.
    Step(60 * 61);
    EXPECT_FALSE(ui->IsLayerLoadingActive());
    // With false the same wait leaves the overlay up until HideLoading.
    ui->ShowLoading(false);
    Step(60 * 61);
    EXPECT_TRUE(ui->IsLayerLoadingActive());
    ui->HideLoading();
    EXPECT_FALSE(ui->IsLayerLoadingActive());
}

}  // namespace
