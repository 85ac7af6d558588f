/*
 * Checks that UI rectangles land where their anchors, pivots, layout groups, fitters and safe-area
 * insets put them. One test calls Place on a lone RectTransform and another asks a bare Canvas for
 * its scale; the rest build a small tree under a canvas in a UiTestScene, run UpdateLayout and
 * read back GetCanvasBounds or GetSize. Changing a setting or adding a child shows in those
 * readings only after another UpdateLayout, so the tests that change something run it again first.
 * Expected positions are worked from the parent box or the 1080 x 1920 canvas, with y growing
 * upward.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"

namespace ks {
namespace {

struct PlaceCase {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 parentSize;
    UiRect expected;  // in the parent's space, origin at the parent's bottom-left
};

// Rectangles by anchors x pivots x parent sizes, checked against hand-worked values.
TEST(RectLayout, PlacesByAnchorsPivotAndParentSize) {
    // Size is the anchor span times the parent size, plus sizeDelta. The pivot point sits at the
    // pivot's fraction of the anchor rectangle, plus anchoredPosition. For the bottom-right row
    // that gives (400, 0) + (-60, 40) = (340, 40) as the centre of a 100 x 50 box, so x runs 290
    // to 390 and y 15 to 65.
    const PlaceCase cases[] = {
        // centred point anchor, centre pivot
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {400, 200}, {{150, 75}, {250, 125}}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1080, 1920}, {{490, 935}, {590, 985}}},
        // top-left anchor with top-left pivot: the offset runs right and down
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {400, 200}, {{20, 120}, {120, 170}}},
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {800, 600}, {{20, 520}, {120, 570}}},
        // bottom-right anchor, centre pivot
        {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-60, 40}, {100, 50}, {400, 200}, {{290, 15}, {390, 65}}},
        // stretched both ways with insets of 10 (sizeDelta -20) and centre pivot
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {400, 200}, {{10, 10}, {390, 190}}},
        {{0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}, {400, 200}, {{10, 10}, {390, 190}}},
        {{0, 0}, {1, 1}, {1, 1}, {-10, -10}, {-20, -20}, {1080, 1920}, {{10, 10}, {1070, 1910}}},
        // stretched across the top, 80 tall, pivot at its top
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {400, 200}, {{0, 120}, {400, 200}}},
        // anchors spanning the middle half, pivot bottom-left
        {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}, {{100, 50}, {300, 150}}},
    };
    for (const PlaceCase& c : cases) {
        test::UiTestScene s;
        GameObject* o = s.scene().CreateObject("e");
        RectTransform* r = o->AddComponent<RectTransform>();
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->anchoredPosition = c.anchoredPosition;
        r->sizeDelta = c.sizeDelta;
        // Placing directly, with the parent's corner at the origin and a default matrix, makes the
        // canvas bounds equal the rectangle in the parent's space, so no canvas or layout pass is
        // needed.
        r->Place({{0, 0}, c.parentSize}, UiMatrix{});
        const UiRect got = r->GetCanvasBounds();
        // The trace has to be in scope before the four checks, since otherwise a failure would not
        // tell which row of the table broke.
        SCOPED_TRACE(testing::Message()
                     << "anchors " << c.anchorMin.x << "," << c.anchorMin.y << " - " << c.anchorMax.x << ","
                     << c.anchorMax.y << " pivot " << c.pivot.x << "," << c.pivot.y << " parent "
                     << c.parentSize.x << "x" << c.parentSize.y);
        EXPECT_NEAR(got.min.x, c.expected.min.x, 1e-3f);
        EXPECT_NEAR(got.min.y, c.expected.min.y, 1e-3f);
        EXPECT_NEAR(got.max.x, c.expected.max.x, 1e-3f);
        EXPECT_NEAR(got.max.y, c.expected.max.y, 1e-3f);
    }
}

TEST(RectLayout, TransformScaleAndTurnApplyAboutThePivot) {
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* e = UiFactory::CreateElement(*canvas, "E", {100, 50});
    e->transform().SetLocalScale({2, 2});
    e->transform().SetLocalRotation(90);
    s.ui->UpdateLayout();
    // The bounds are the upright box around the turned element. Its centre stays in the middle of
    // the canvas because scale and turn are applied about the pivot; turning about a corner would
    // shift it.
    const UiRect b = RectTransform::Of(*e)->GetCanvasBounds();
    EXPECT_NEAR(b.center().x, 540, 1e-2f);
    EXPECT_NEAR(b.center().y, 960, 1e-2f);
    EXPECT_NEAR(b.width(), 100, 1e-2f);  // turned a quarter: 50 tall becomes 100 wide at scale 2
    EXPECT_NEAR(b.height(), 200, 1e-2f);
}

TEST(RectLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
    Canvas c;
    // Here both axes ask for the same scale, 1 and then 0.5, so the result doesn't depend on how
    // width and height are weighed. Only the wider screens below tell the two apart.
    EXPECT_FLOAT_EQ(c.GetScaleFactor({1080, 1920}), 1.0f);
    EXPECT_FLOAT_EQ(c.GetScaleFactor({540, 960}), 0.5f);
    c.matchWidthOrHeight = 0;  // a wider screen, matched on width
    EXPECT_FLOAT_EQ(c.GetScaleFactor({1440, 1920}), 1440.0f / 1080.0f);
    c.matchWidthOrHeight = 1;
    // Matched on height, the extra width is ignored: 1920 / 1920 = 1.
    EXPECT_FLOAT_EQ(c.GetScaleFactor({1440, 1920}), 1.0f);
}

// A 300 x 600 box with a vertical group, shared by the column tests. Members are initialised in
// the order they are declared, and each one uses those above it, so the scene has to come first
// and the group last.
struct Column {
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* box = UiFactory::CreateElement(*canvas, "Box", {300, 600});
    VerticalLayoutGroup* group = box->AddComponent<VerticalLayoutGroup>();
    // Appends a row whose preferred size differs from its 10 x 10 starting size, so a test can
    // tell that the group sized the row and did not just leave it alone.
    RectTransform* Add(float preferredHeight) {
        GameObject* c = UiFactory::CreateElement(*box, "Row", {10, 10});
        RectTransform* r = RectTransform::Of(*c);
        r->preferredHeight = preferredHeight;
        r->preferredWidth = 120;
        return r;
    }
};

TEST(LayoutGroups, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    Column col;
    // The checks below fix the order of the values: 10 at the left, 10 at the right, 20 at the top
    // and 0 at the bottom.
    col.group->padding = {10, 10, 20, 0};
    col.group->spacing = 5;
    RectTransform* a = col.Add(100);
    RectTransform* b = col.Add(50);
    col.s.ui->UpdateLayout();
    const UiRect box = RectTransform::Of(*col.box)->GetCanvasBounds();
    EXPECT_NEAR(a->GetCanvasBounds().max.y, box.max.y - 20, 1e-3f);
    EXPECT_NEAR(a->GetCanvasBounds().height(), 100, 1e-3f);
    // The second row starts below the top padding, the first row and one gap: 20 + 100 + 5 = 125
    // under the top of the box.
    EXPECT_NEAR(b->GetCanvasBounds().max.y, box.max.y - 20 - 100 - 5, 1e-3f);
    EXPECT_NEAR(a->GetCanvasBounds().min.x, box.min.x + 10, 1e-3f);
    EXPECT_NEAR(a->GetCanvasBounds().width(), 120, 1e-3f);
    col.group->childForceExpandWidth = true;
    col.s.ui->UpdateLayout();
    // Forced expansion replaces the preferred 120 with the whole inner width, 300 - 10 - 10 = 280.
    EXPECT_NEAR(a->GetCanvasBounds().width(), 280, 1e-3f);
}

TEST(LayoutGroups, SizeFitterFollowsContentOnlyWhileEnabled) {
    Column col;
    ContentSizeFitter* fit = col.box->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    col.group->spacing = 10;
    col.Add(100);
    col.Add(100);
    col.s.ui->UpdateLayout();
    // Two rows and the single gap between them: 100 + 10 + 100 = 210, replacing the 600 the box
    // was made with.
    EXPECT_NEAR(RectTransform::Of(*col.box)->GetSize().y, 210, 1e-3f);
    col.Add(100);
    // The third row is added while the fitter is off, so the content now wants more than 210 and
    // an unchanged height proves the fitter is not acting.
    fit->SetEnabled(false);
    col.s.ui->UpdateLayout();
    EXPECT_NEAR(RectTransform::Of(*col.box)->GetSize().y, 210, 1e-3f);
    fit->SetEnabled(true);
    col.s.ui->UpdateLayout();
    // Switching it on again picks up the row it missed: 3 x 100 + 2 x 10 = 320.
    EXPECT_NEAR(RectTransform::Of(*col.box)->GetSize().y, 320, 1e-3f);
}

TEST(LayoutGroups, GridFillsRowsAndWrapsByWidth) {
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* box = UiFactory::CreateElement(*canvas, "Grid", {350, 400});
    GridLayoutGroup* g = box->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::Of(*UiFactory::CreateElement(*box, "Cell")));
    s.ui->UpdateLayout();
    const UiRect b = RectTransform::Of(*box)->GetCanvasBounds();
    // Three columns take 3 x 100 + 2 x 10 = 320 and fit in 350, while four would need 430. Gaps
    // count only between cells, not after the last one.
    EXPECT_EQ(g->ColumnCount(5, 350), 3);
    // Cell 2 is the third in its row, two strides of 100 + 10 from the left edge.
    EXPECT_NEAR(cells[2]->GetCanvasBounds().min.x, b.min.x + 220, 1e-3f);
    EXPECT_NEAR(cells[3]->GetCanvasBounds().min.x, b.min.x, 1e-3f);
    // Cell 3 opens the second row, one stride of 80 + 10 below the top.
    EXPECT_NEAR(cells[3]->GetCanvasBounds().max.y, b.max.y - 90, 1e-3f);
}

TEST(LayoutGroups, WrappedTextGrowsItsFittedRowInTheSameLayout) {
    Column col;
    GameObject* label =
        &UiFactory::CreateText(*col.box, "Label", "one two three four five six seven", 40)->gameObject();
    col.group->childForceExpandWidth = true;
    // The label's height depends on how its text wraps, which depends on the width the group gives
    // it. A single UpdateLayout has to settle the width first and then the height; a second call
    // here would hide a layout that lags one pass behind.
    col.s.ui->UpdateLayout();
    const float h = RectTransform::Of(*label)->GetSize().y;
    EXPECT_GT(h, 100.0f);  // three or more lines of 40 in a 300 wide column
    EXPECT_NEAR(RectTransform::Of(*label)->GetSize().x, 300, 1e-3f);
}

TEST(LayoutGroups, SafeAreaKeepsClearOfInsets) {
    test::UiTestScene s;
    s.ui->SetSafeArea({0, 90, 0, 40});
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 0);
    GameObject* safe = UiFactory::CreateElement(*canvas, "Safe");
    safe->AddComponent<SafeArea>();
    s.ui->UpdateLayout();
    const UiRect b = RectTransform::Of(*safe)->GetCanvasBounds();
    // The insets set above take 90 off the top and 40 off the bottom. The two side insets are
    // zero, so the full 1080 width remains.
    EXPECT_NEAR(b.max.y, 1920 - 90, 1e-3f);
    EXPECT_NEAR(b.min.y, 40, 1e-3f);
    EXPECT_NEAR(b.width(), 1080, 1e-3f);
}

}  // namespace
}  // namespace ks
