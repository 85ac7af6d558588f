/*
 * Calls the hand's animation event directly, with no clip playing, and checks that it reaches the
 * tutorial component on the parent object exactly once.
 */
#include "ui/common/CursorAnimationEvent.h"

#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "platform/core/GameObject.h"

namespace {

class TutorialProbe : public KorvaneSoldierCanvas, public TutorialTouchTarget {
public:
    int touches = 0;
    void OnTouchTutorial() override { ++touches; }
};

class Cursor : public ::testing::Test, public LayerFixture {};

TEST_F(Cursor, TheHandsAnimationEventPressesTheTutorialsTouch) {
    ks::GameObject* layer = engine.scene().CreateObject("TUTORIAL_1");
    auto* tutorial = layer->AddComponent<TutorialProbe>();
    ks::GameObject* hand = engine.scene().CreateObject("Hand", &layer->transform());
    auto* bridge = hand->AddComponent<CursorAnimationEvent>();
    bridge->OnEventAnimation();
    EXPECT_EQ(tutorial->touches, 1);
    // Without a tutorial layer the event does nothing.
    auto* lone = engine.scene().CreateObject("LoneHand")->AddComponent<CursorAnimationEvent>();
    // The first tutorial is still in the scene, so the count staying at 1 shows that a hand
    // outside its hierarchy does not reach it.
    lone->OnEventAnimation();
    EXPECT_EQ(tutorial->touches, 1);
}

}  // namespace
