/*
 * Drives scroll views, snapping pages and a recycling list with simulated fingers and checks where
 * the content comes to rest. The Scroller and Pages fixtures build a scene whose view owns a
 * ScrollView and link its content by reference, then take one step before a test starts. Gestures
 * go in through the scene's input as a press, a series of moves and a release, with a Step after
 * each so that it is handled in a frame of its own. Tests then step further frames to let inertia,
 * springs and snapping finish.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/PageScroll.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"

namespace ks {
namespace {

// A 600 x 800 viewport in the middle of the screen holding a content rectangle.
struct Scroller {
    // Declaration order matters: canvas, view, content and scroll are each built from a member
    // above them.
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* view = &UiFactory::CreateImage(*canvas, "View", "", {600, 800})->gameObject();
    GameObject* content = UiFactory::CreateElement(*view, "Content", {600, 3000});
    ScrollView* scroll = view->AddComponent<ScrollView>();
    Scroller() {
        // Hanging the content from the top edge with its pivot there makes anchoredPosition.y the
        // scrolled distance: 0 shows the top, and 3000 - 800 = 2200 shows the bottom.
        RectTransform* c = RectTransform::Of(*content);
        c->anchorMin = {0, 1};
        c->anchorMax = {1, 1};
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, 3000};
        scroll->content = Ref<RectTransform>(c);
        s.Step();
    }
    // Grows as the content moves up, and goes negative when it is pulled down past its top.
    float Top() const { return RectTransform::Of(*content)->anchoredPosition.y; }
    // A finger drag up by `dy` screen pixels over `frames` frames, then a release.
    void DragUp(float dy, int frames) {
        const Vec2 from = test::ScreenOf({540, 800});
        s.input->PushPointerDown(from);
        s.Step();
        for (int i = 1; i <= frames; ++i) {
            // Screen y grows downward, so moving up subtracts. The finger covers equal shares of
            // the path: 300 over 5 frames is 60 a frame, and the last move already reaches the
            // release point. The frame count therefore sets the speed of the flick.
            s.input->PushPointerMove(from - Vec2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
            s.Step();
        }
        s.input->PushPointerUp(from - Vec2{0, dy});
        s.Step();
    }
};

TEST(ScrollView, GlidesAfterAFlickSlowsDownAndStopsWithinBounds) {
    Scroller sc;
    sc.DragUp(300, 5);
    const float atRelease = sc.Top();
    EXPECT_GT(atRelease, 250.0f);
    EXPECT_GT(sc.scroll->GetVelocity().y, 0.0f);
    sc.s.Step(10);
    const float v1 = sc.scroll->GetVelocity().y;
    EXPECT_GT(sc.Top(), atRelease);  // inertia carries it on
    sc.s.Step(10);
    EXPECT_LT(sc.scroll->GetVelocity().y, v1);  // and slows it
    sc.s.Step(600);
    // An exact zero is expected, so the glide has to be ended outright and not merely shrink
    // towards nothing.
    EXPECT_EQ(sc.scroll->GetVelocity().y, 0.0f);
    EXPECT_GE(sc.Top(), 0.0f);
    // The lower edge of the content may not rise above the view's, which limits travel to 2200.
    EXPECT_LE(sc.Top(), 2200.0f + 1e-3f);
}

TEST(ScrollView, OverscrollSpringsBackAndNormalisedPositionRoundTrips) {
    Scroller sc;
    // With inertia off, any movement after the release comes from the spring alone.
    sc.scroll->inertia = false;
    const Vec2 from = test::ScreenOf({540, 800});
    sc.s.input->PushPointerDown(from);
    sc.s.Step();
    sc.s.input->PushPointerMove(from + Vec2{0, 300});  // pull down past the top
    sc.s.Step();
    EXPECT_LT(sc.Top(), 0.0f);
    EXPECT_GT(sc.Top(), -300.0f);  // rubber band: less than the finger moved
    sc.s.input->PushPointerUp(from + Vec2{0, 300});
    sc.s.Step(60);
    EXPECT_NEAR(sc.Top(), 0.0f, 0.5f);
    EXPECT_NEAR(sc.scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-3f);  // showing the top
    sc.scroll->SetVerticalNormalizedPosition(0.0f);
    // The normalised position counts from the bottom, 0, to the top, 1, and setting it moves the
    // content at once, without a step.
    EXPECT_NEAR(sc.Top(), 2200.0f, 1e-3f);
    sc.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(sc.scroll->GetVerticalNormalizedPosition(), 0.25f, 1e-4f);
    // A quarter from the bottom leaves three quarters of the travel above the view: 0.75 x 2200 =
    // 1650.
    EXPECT_NEAR(sc.Top(), 1650.0f, 1e-3f);
}

TEST(ScrollView, KeepsGlidingWhileTheGameIsPaused) {
    Scroller sc;
    // A time scale of 0 stops scaled time, so a glide that still moves has to run on unscaled
    // time.
    sc.s.engine->SetTimeScale(0);
    sc.DragUp(300, 5);
    const float at = sc.Top();
    sc.s.Step(5);
    EXPECT_GT(sc.Top(), at);
}

// Five pages in a view 1080 wide, with a record of the events that PageScroll raises. The
// listeners capture this, so a Pages object must stay where it was built and not be copied or
// moved.
struct Pages {
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* view = &UiFactory::CreateImage(*canvas, "Tabs", "", {1080, 1200})->gameObject();
    GameObject* content = UiFactory::CreateElement(*view, "Content");
    ScrollView* scroll = view->AddComponent<ScrollView>();
    PageScroll* pages = nullptr;
    std::vector<std::pair<int, int>> changes;
    std::vector<int> ends;
    int starts = 0;
    Pages() {
        scroll->content = Ref<RectTransform>(RectTransform::Of(*content));
        // The pages exist before PageScroll is added, and the listeners are attached before the
        // first step.
        for (int i = 0; i < 5; ++i) UiFactory::CreateElement(*content, "Page" + std::to_string(i));
        pages = view->AddComponent<PageScroll>();
        pages->onPageChanged.AddListener([this](int now, int before) { changes.push_back({now, before}); });
        pages->onSwipeEnd.AddListener([this](int p) { ends.push_back(p); });
        pages->onSwipeStart.AddListener([this] { ++starts; });
        s.Step();
    }
    // A positive dx moves the finger right, towards the previous page; a negative one leads to the
    // next. As in DragUp, distance over frames gives the speed.
    void Swipe(float dx, int frames) {
        const Vec2 from = test::ScreenOf({540, 960});
        s.input->PushPointerDown(from);
        s.Step();
        for (int i = 1; i <= frames; ++i) {
            s.input->PushPointerMove(from + Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
            s.Step();
        }
        s.input->PushPointerUp(from + Vec2{dx, 0});
        s.Step();
    }
};

TEST(PageScroll, SnapsToPagesAndReportsChanges) {
    Pages p;
    p.pages->GoToPage(2, false);
    EXPECT_EQ(p.pages->GetCurrentPage(), 2);
    EXPECT_NEAR(p.pages->GetPagePosition(), 2.0f, 1e-4f);
    ASSERT_EQ(p.changes.size(), 1u);
    // Pairs hold the new page first, then the one before it. The jump without animation reports at
    // once, before any step.
    EXPECT_EQ(p.changes[0], std::make_pair(2, 0));
    p.Swipe(-400, 20);  // a slow drag over a third of a page turns to the next page
    p.s.Step(30);
    EXPECT_EQ(p.pages->GetCurrentPage(), 3);
    EXPECT_NEAR(p.pages->GetPagePosition(), 3.0f, 1e-3f);
    EXPECT_EQ(p.changes.back(), std::make_pair(3, 2));
    p.Swipe(60, 20);  // a small slow drag falls back to where it was
    p.s.Step(30);
    EXPECT_EQ(p.pages->GetCurrentPage(), 3);
    // Falling back still raises the event, with the same page on both sides. At 60 of 1080 pixels,
    // 3 a frame, the drag is both too short and too slow to turn the page.
    EXPECT_EQ(p.changes.back(), std::make_pair(3, 3));
    // This covers less than a fifth of a page, well short of the slow drag that turned one, but
    // moves 100 pixels a frame.
    p.Swipe(200, 2);  // short but fast: a flick to the previous page
    p.s.Step(30);
    EXPECT_EQ(p.pages->GetCurrentPage(), 2);
    EXPECT_EQ(p.ends.back(), 2);
    // Each swipe that starts has to end once, including the one that fell back.
    EXPECT_EQ(p.starts, static_cast<int>(p.ends.size()));
    p.pages->GoToPage(99, true);
    p.s.Step(30);
    // A page number beyond the end is held to the last of the five pages, index 4.
    EXPECT_EQ(p.pages->GetCurrentPage(), 4);
}

TEST(RecyclingList, KeepsObjectsOnlyForItemsInViewAndRefillsThem) {
    Scroller sc;
    RecyclingList* list = sc.view->AddComponent<RecyclingList>();
    int made = 0;
    // Remembers the index each object was last filled with, which exposes an object reused without
    // being refilled.
    std::map<GameObject*, int> shows;
    // The callbacks are set before Init, so they are in place when the list starts to need heights
    // and objects.
    list->onItemHeight = [](int) { return 200.0f; };
    list->onCreateItem = [&](Transform& parent) {
        ++made;
        return UiFactory::CreateElement(parent.gameObject(), "Item");
    };
    list->onFillItem = [&](int index, GameObject& item) { shows[&item] = index; };
    // No margin, so the count of objects made comes from the view's height alone.
    list->margin = 0;
    list->Init(100);
    sc.s.Step();
    EXPECT_NEAR(list->GetContentHeight(), 20000.0f, 1e-3f);
    EXPECT_EQ(made, 4);  // 800 tall view / 200 tall items
    ASSERT_NE(list->GetShownItem(0), nullptr);
    EXPECT_EQ(list->GetShownItem(10), nullptr);
    sc.scroll->SetVerticalNormalizedPosition(0.5f);
    sc.s.Step();
    // Half of the 19200 travel is 9600, and 9600 / 200 = 48, so item 48 sits exactly at the top of
    // the view.
    const int first = static_cast<int>((20000 - 800) * 0.5f / 200);
    ASSERT_NE(list->GetShownItem(first), nullptr);
    EXPECT_EQ(shows[list->GetShownItem(first)], first);
    EXPECT_EQ(list->GetShownItem(0), nullptr);
    // One object more than the four is allowed, because a view that cuts through items can show
    // parts of five.
    EXPECT_LE(made, 5);  // objects are reused, not made per item
    // The pooled count takes in objects on show as well as idle ones.
    EXPECT_EQ(list->GetPooledCount(), static_cast<size_t>(made));
}

}  // namespace
}  // namespace ks
