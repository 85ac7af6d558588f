/*
 * Checks the quads that images turn into: their corners on screen and the part of the picture they
 * show. Drawn sets up one canvas, and each Draw fills a new list, so a test can change an image
 * and draw again. Screen y grows downwards, and corners 0, 1 and 3 are bottom-left, bottom-right
 * and top-left. The sweep and polygon helpers are also tested directly.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiClip.h"

namespace ks {
namespace {

// Copies out the quads in drawing order and skips other kinds of command, so the result can
// outlive the list.
std::vector<QuadCommand> Quads(const DrawList& list) {
    std::vector<QuadCommand> out;
    for (const DrawCommand& c : list.commands())
        if (const auto* q = std::get_if<QuadCommand>(&c.item)) out.push_back(*q);
    return out;
}

struct Drawn {
    test::UiTestScene s;
    GameObject* canvas = UiFactory::CreateCanvas(s.scene(), "C", 3);
    Image* Add(const std::string& sprite, Vec2 size) {
        Image* img = UiFactory::CreateImage(*canvas, "Img", sprite, size);
        // Gives the sprite a pixel size of 128 x 64 by hand; the expected source rectangles are
        // worked out from it.
        s.ui->sizes().Set(sprite, {128, 64});
        return img;
    }
    // Also checks that each command is in screen space and carries the canvas's order, 3.
    std::vector<QuadCommand> Draw() {
        DrawList list;
        s.ui->Draw(list);
        for (const DrawCommand& c : list.commands()) {
            EXPECT_EQ(c.space, DrawSpace::Screen);
            EXPECT_EQ(c.order, 3);
        }
        return Quads(list);
    }
};

TEST(Images, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Drawn d;
    // Borders of 30 at the sides and 20 at top and bottom, for a picture of 128 x 64.
    d.s.ui->slices().Set("ui/test_panel", {30, 20, 30, 20, 128, 64});
    Image* img = d.Add("ui/test_panel", {400, 200});
    img->type = ImageType::Sliced;
    const auto quads = d.Draw();
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner: 30 x 20 on screen, taken from the image's bottom-left 30 x 20.
    EXPECT_EQ(quads[0].source, (PixelRect{0, 44, 30, 20}));
    EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 30, 1e-3f);
    EXPECT_NEAR(quads[0].corners[0].y - quads[0].corners[3].y, 20, 1e-3f);
    // The middle piece stretches to the rest.
    EXPECT_EQ(quads[4].source, (PixelRect{30, 20, 68, 24}));
    // 400 - 30 - 30 = 340 on screen, drawn from 128 - 60 = 68 pixels of the picture.
    EXPECT_NEAR(quads[4].corners[1].x - quads[4].corners[0].x, 340, 1e-3f);
    img->fillAmount = 0.5f;  // a sliced bar narrows from the left
    const auto half = d.Draw();
    // From the left edge of the first piece to the right edge of the last: half of 400.
    EXPECT_NEAR(half.back().corners[1].x - half.front().corners[0].x, 200, 1e-3f);
}

TEST(Images, HorizontalFillCropsImageAndRectangleAlike) {
    Drawn d;
    Image* img = d.Add("icons/bar", {400, 100});
    img->type = ImageType::Filled;
    // A quarter of both widths: 128 x 0.25 = 32 pixels of the picture on 400 x 0.25 = 100 of the
    // screen.
    img->fillAmount = 0.25f;
    auto q = d.Draw();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].source, (PixelRect{0, 0, 32, 64}));
    EXPECT_NEAR(q[0].corners[1].x - q[0].corners[0].x, 100, 1e-3f);
    // Filling from the right keeps the last 32 pixels, which start at 128 - 32 = 96.
    img->fillOrigin = FillOrigin::Right;
    q = d.Draw();
    EXPECT_EQ(q[0].source, (PixelRect{96, 0, 32, 64}));
    img->fillAmount = 0;
    // Nothing filled means no quad at all, not one of zero width.
    EXPECT_TRUE(d.Draw().empty());
}

TEST(Images, RadialSweepTable) {
    struct Case {
        float direction, start, amount;
        bool clockwise, inside;
    };
    // Angles are in degrees and the amount is a share of 360. From -90, an amount of 0.1 covers 36
    // degrees: clockwise down to -126, which holds -100 but not -80, and the other way up to -54,
    // which holds -80. The direction opposite the start is 180 away, so 0.49 (176.4) misses it and
    // 0.51 (183.6) reaches it.
    const Case cases[] = {
        {-90, -90, 0.1f, true, true},  {-100, -90, 0.1f, true, true}, {-80, -90, 0.1f, true, false},
        {-80, -90, 0.1f, false, true}, {90, -90, 0.49f, true, false}, {90, -90, 0.51f, true, true},
        {0, 90, 0.25f, true, true},    {179, 90, 0.25f, true, false}, {12, 0, 0.0f, true, false},
        {12, 0, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " from " << c.start << " amount " << c.amount);
        EXPECT_EQ(ImageMesh::InSweep(c.direction, c.start, c.amount, c.clockwise), c.inside);
    }
}

TEST(Images, RadialFillCoversAboutItsShare) {
    Drawn d;
    Image* img = d.Add("icons/round", {200, 200});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.25f;
    float area = 0;
    for (const QuadCommand& q : d.Draw()) {
        EXPECT_TRUE(q.source.has_value());
        // Width times height, which relies on the pieces being upright rectangles.
        area += (q.corners[1].x - q.corners[0].x) * (q.corners[0].y - q.corners[3].y);
    }
    // The pieces only approximate the slanted edges, so the area may be off by 3% of the full
    // square: 10000 give or take 1200.
    EXPECT_NEAR(area, 200 * 200 * 0.25f, 200 * 200 * 0.03f);
}

TEST(Images, MaskCutsChildrenToTheViewport) {
    Drawn d;
    GameObject* view = UiFactory::CreateElement(*d.canvas, "View", {200, 200});
    view->AddComponent<RectMask>();
    Image* img = UiFactory::CreateImage(*view, "Wide", "icons/wide", {400, 100});
    d.s.ui->sizes().Set("icons/wide", {400, 100});
    (void)img;
    const auto q = d.Draw();
    ASSERT_EQ(q.size(), 1u);
    // The 200 wide view is centred on 1080, so it spans 440 to 640. The image spans 340 to 740 and
    // loses 100 on each side, on screen and in its source alike.
    EXPECT_NEAR(q[0].corners[0].x, 440, 1e-3f);
    EXPECT_NEAR(q[0].corners[1].x, 640, 1e-3f);
    EXPECT_EQ(q[0].source, (PixelRect{100, 0, 200, 100}));
}

TEST(Images, PolygonClipKeepsOnlyTheInside) {
    const auto cut = UiClip::ClipPolygon({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, {{0, 0}, {20, 20}});
    // Needed before the loop, which would pass on an empty result.
    ASSERT_EQ(cut.size(), 4u);
    for (Vec2 p : cut) EXPECT_TRUE((UiRect{{0, 0}, {10, 10}}).Contains(p));
    // A shape wholly outside may leave stray points, so fewer than three, too few for an area, is
    // what counts as nothing.
    EXPECT_LT(UiClip::ClipPolygon({{30, 30}, {40, 30}, {40, 40}}, {{0, 0}, {20, 20}}).size(), 3u);
}

}  // namespace
}  // namespace ks
