/*
 * Checks which interface object a screen point reaches and what then happens to presses and the
 * back key. The raycast tests build overlapping blocks, change one setting, lay the interface out
 * again and ask for the object on top. The button tests send real pointer input through the engine
 * and count listener calls. The last test follows the back key's target as it is replaced and as
 * its owner is destroyed.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/core/AppEvents.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/UiInputReceiver.h"

namespace ks {
namespace {

// Two full-size layers over one point; which one a press at the middle reaches.
struct TwoLayers {
    // Declared first because the canvases and blocks below are created in its scene.
    test::UiTestScene s;
    GameObject* low = UiFactory::CreateCanvas(s.scene(), "Low", 0);
    GameObject* high = UiFactory::CreateCanvas(s.scene(), "High", 10);
    GameObject* lowBlock = s.Block(*low, "LowBlock", {540, 960}, {400, 400});
    GameObject* highBlock = s.Block(*high, "HighBlock", {540, 960}, {400, 400});
    GameObject* Hit() {
        // Raycast reads the laid-out frame, so the layout is refreshed first to take in whatever a
        // case has just changed.
        s.ui->UpdateLayout();
        return s.ui->frame().Raycast(test::ScreenOf({540, 960})).object;
    }
};

TEST(HitTest, TopmostElementAcrossCanvasesWins) {
    struct Case {
        const char* what;
        void (*change)(TwoLayers&);
        const char* expected;  // null: nothing takes the press
    };
    // Each case starts from fresh layers with High (10) above Low (0) and the blocks exactly on
    // top of each other. "LowBlock" therefore means that the change took the upper block out of
    // the way. Alpha 0 alone does not do that: a faded group still takes the press, and
    // blocksInput is what lets it through.
    const Case cases[] = {
        {"higher order on top", [](TwoLayers&) {}, "HighBlock"},
        {"orders swapped", [](TwoLayers& t) { t.low->GetComponent<Canvas>()->sortingOrder = 20; },
         "LowBlock"},
        {"receiver off passes through",
         [](TwoLayers& t) { t.high->GetComponent<UiInputReceiver>()->SetEnabled(false); }, "LowBlock"},
        {"canvas disabled", [](TwoLayers& t) { t.high->GetComponent<Canvas>()->SetEnabled(false); },
         "LowBlock"},
        {"group not blocking",
         [](TwoLayers& t) { t.highBlock->AddComponent<OpacityGroup>()->blocksInput = false; }, "LowBlock"},
        {"group on the canvas",
         [](TwoLayers& t) { t.high->AddComponent<OpacityGroup>()->blocksInput = false; }, "LowBlock"},
        {"faded group still blocks", [](TwoLayers& t) { t.high->AddComponent<OpacityGroup>()->alpha = 0; },
         "HighBlock"},
        {"not a raycast target",
         [](TwoLayers& t) { t.highBlock->GetComponent<Image>()->raycastTarget = false; }, "LowBlock"},
        {"both receivers off",
         [](TwoLayers& t) {
             t.high->GetComponent<UiInputReceiver>()->SetEnabled(false);
             t.low->GetComponent<UiInputReceiver>()->SetEnabled(false);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoLayers t;
        c.change(t);
        GameObject* hit = t.Hit();
        // Both sides turn null into "nothing", since a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(hit ? hit->name : std::string("nothing"), c.expected ? c.expected : "nothing");
    }
}

TEST(HitTest, ChildCanvasFollowsItsLayersOrder) {
    TwoLayers t;
    // An element inside the low layer that gets a canvas of its own, so its order is worked out
    // from its parent's.
    GameObject* child = UiFactory::CreateElement(*t.low, "Child", {1080, 1920});
    Canvas* cc = child->AddComponent<Canvas>();
    cc->addOrder = 15;  // 0 + 15 draws above the other layer's 10
    t.s.Block(*child, "ChildBlock", {540, 960}, {100, 100});
    EXPECT_EQ(t.Hit()->name, "ChildBlock");
    // -10 + 15 = 5, which is now below the other layer's 10.
    t.low->GetComponent<Canvas>()->sortingOrder = -10;  // the layer moves down and takes the child along
    EXPECT_EQ(t.Hit()->name, "HighBlock");
    EXPECT_EQ(cc->GetEffectiveOrder(), 5);
}

TEST(HitTest, LaterSiblingsAndChildrenDrawAndHitOnTop) {
    test::UiTestScene s;
    GameObject* c = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* a = s.Block(*c, "A", {540, 960}, {300, 300});
    s.Block(*c, "B", {540, 960}, {300, 300});
    s.ui->UpdateLayout();
    EXPECT_EQ(s.ui->frame().Raycast(test::ScreenOf({540, 960})).object->name, "B");
    // Both blocks have the same place and size, so sibling order alone decides; moving A to the
    // end puts it over B.
    a->transform().SetAsLastSibling();
    s.ui->UpdateLayout();
    EXPECT_EQ(s.ui->frame().Raycast(test::ScreenOf({540, 960})).object->name, "A");
    // The blocks cover x from 390 to 690, so this point misses them, and the bare canvas does not
    // count as a hit.
    EXPECT_EQ(s.ui->frame().Raycast(test::ScreenOf({100, 100})).object, nullptr);
}

TEST(Buttons, ClickThroughInputUnlessLockedAndListenersCanBeRemoved) {
    test::UiTestScene s;
    GameObject* c = UiFactory::CreateCanvas(s.scene(), "C", 0);
    Button* b = UiFactory::CreateButton(*c, "Btn", "", "Go", {300, 120});
    int clicks = 0;
    const auto id = b->onClick.AddListener([&] { ++clicks; });
    // The two listeners add 1 and 10, so the total shows which of them ran: 11 for both, then 10
    // more for the second alone.
    b->onClick.AddListener([&] { clicks += 10; });
    const Vec2 at = test::ScreenOf({540, 960});
    s.Tap(at);
    EXPECT_EQ(clicks, 11);
    b->onClick.RemoveListener(id);
    s.Tap(at);
    EXPECT_EQ(clicks, 21);
    b->interactable = false;
    s.Tap(at);
    EXPECT_EQ(clicks, 21);
    b->interactable = true;
    // The group sits on the canvas, above the button, and its lock must reach down to it.
    OpacityGroup* g = c->AddComponent<OpacityGroup>();
    g->interactable = false;
    s.Tap(at);
    EXPECT_EQ(clicks, 21);
    // Unlocked again, so the missing click below can come only from the removed listeners.
    g->interactable = true;
    b->onClick.RemoveAllListeners();
    s.Tap(at);
    EXPECT_EQ(clicks, 21);
}

TEST(Buttons, PressedLookWhileHeldAndDragAwayIsNoClick) {
    test::UiTestScene s;
    GameObject* c = UiFactory::CreateCanvas(s.scene(), "C", 0);
    Button* b = UiFactory::CreateButton(*c, "Btn", "", "Go", {300, 120});
    b->pressedSprite = "ui/button_green_pressed";
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    const Vec2 at = test::ScreenOf({540, 960});
    s.input->PushPointerDown(at);
    s.Step();
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(b->gameObject().GetComponent<Image>()->overrideSprite, "ui/button_green_pressed");
    // The button reaches 150 to each side of its middle, so 200 to the right is outside. Move and
    // release are both handled in the next frame.
    s.input->PushPointerMove(at + Vec2{200, 0});
    s.input->PushPointerUp(at + Vec2{200, 0});
    s.Step();
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(clicks, 0);
    // Letting go ends the pressed look even when it does not count as a click.
    EXPECT_TRUE(b->gameObject().GetComponent<Image>()->overrideSprite.empty());
}

TEST(BackKey, GoesToTheNamedReceiverWhileItLives) {
    test::UiTestScene s;
    int a = 0, b = 0;
    GameObject* owner = s.scene().CreateObject("Layer");
    s.ui->backKeys().SetTarget([&] { ++a; }, owner);
    s.input->PushBack();
    s.Step();
    // Setting a target replaces the one before, so the second press raises b and leaves a at 1.
    // This one has no owner.
    s.ui->backKeys().SetTarget([&] { ++b; });
    s.input->PushBack();
    s.Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    s.ui->backKeys().SetTarget([&] { ++a; }, owner);
    s.scene().Destroy(owner);
    // Destroying the owner drops the target at once, before another frame runs, so the callback
    // cannot be called for a dead object.
    EXPECT_FALSE(s.ui->backKeys().HasTarget());
    s.input->PushBack();
    s.Step();
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace ks
