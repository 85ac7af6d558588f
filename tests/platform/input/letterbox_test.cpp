/*
 * Checks how the canvas is fitted into a window at its own aspect with bars on the spare sides,
 * and how window points are turned into canvas units.
 */
#include "platform/input/Letterbox.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"

namespace ks {
namespace {

constexpr Vec2 kCanvas = InputSystem::kCanvasSize;

struct LetterboxCase {
    const char* name;
    Vec2 window;
    Vec2 origin, size;         // expected letterbox
    Vec2 windowPoint, canvas;  // a window point and where it lands on the canvas
};

class LetterboxTable : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTable, FitsTheCanvasAndMapsWindowPoints) {
    const LetterboxCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.window, kCanvas);
    EXPECT_NEAR(box.origin.x, c.origin.x, 1e-3f);
    EXPECT_NEAR(box.origin.y, c.origin.y, 1e-3f);
    EXPECT_NEAR(box.size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(box.size.y, c.size.y, 1e-3f);
    const Vec2 p = box.WindowToCanvas(c.windowPoint, kCanvas);
    EXPECT_NEAR(p.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(p.y, c.canvas.y, 1e-2f);
}

// Worked for the 1000 x 960 window: the height limits the scale to 960 / 1920 = 0.5, the canvas
// becomes 540 wide and each bar (1000 - 540) / 2 = 230. The bar point (100,480) maps to (100 -
// 230) / 0.5 = -260 and 480 / 0.5 = 960; it is not clamped. An empty window gives a zero size and
// maps points to (0,0).
INSTANTIATE_TEST_SUITE_P(
    Input, LetterboxTable,
    ::testing::Values(
        LetterboxCase{"ExactAspect", {540, 960}, {0, 0}, {540, 960}, {270, 480}, {540, 960}},
        LetterboxCase{"ExactAspectCorner", {540, 960}, {0, 0}, {540, 960}, {540, 960}, {1080, 1920}},
        LetterboxCase{"WideWindowBarsLeftAndRight", {1000, 960}, {230, 0}, {540, 960}, {230, 0}, {0, 0}},
        LetterboxCase{
            "TallWindowBarsTopAndBottom", {540, 1160}, {0, 100}, {540, 960}, {135, 340}, {270, 480}},
        LetterboxCase{
            "PointOnABarFallsOffTheCanvas", {1000, 960}, {230, 0}, {540, 960}, {100, 480}, {-260, 960}},
        LetterboxCase{"EmptyWindow", {0, 600}, {0, 0}, {0, 0}, {10, 10}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, ContainsOnlyTheCanvasArea) {
    const Letterbox box = Letterbox::Fit({1000, 960}, kCanvas);
    EXPECT_TRUE(box.Contains({230, 0}));
    // Both edges belong to the area: 230 + 540 = 770 is still inside.
    EXPECT_TRUE(box.Contains({770, 960}));
    EXPECT_FALSE(box.Contains({229, 500}));
    EXPECT_FALSE(box.Contains({771, 500}));
    // A box without size contains nothing, not even its own origin.
    EXPECT_FALSE(Letterbox::Fit({0, 0}, kCanvas).Contains({0, 0}));
}

}  // namespace
}  // namespace ks
