/*
 * Checks the night effect in two halves. The DarknessMask tests hand light shapes straight to
 * Build and read single pixels of the result, where alpha 255 is full darkness and 0 is fully
 * clear. The NightOverlay tests put Light2D components in a scene and look at the one
 * DarknessCommand that the render system's draw list carries, which is the same kind of command
 * the mask is built from.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/DarknessMask.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"

namespace ks {
namespace {

// A 10-unit-high view of 100 x 200 px centred on the origin: 10 px per unit, one mask pixel per px.
ViewTransform SmallView() {
    ViewTransform v;
    // The half height counts from the centre, so 20 units span the 200 px. The 100 px across show
    // x from -5 to 5, and test points have to stay inside that range.
    v.halfHeight = 10;
    v.viewport = {100, 200};
    return v;
}

struct MaskPoint {
    const char* what;
    Vec2 world;
    int expected;  // alpha 0..255
    int tolerance;
};

class DarknessMaskPoints : public ::testing::TestWithParam<MaskPoint> {};

TEST_P(DarknessMaskPoints, AlphaAtKnownPoints) {
    // Untouched darkness has alpha 0.8 * 255 = 204. The disc and the cone lie far enough apart
    // that no test point is reached by both.
    DarknessCommand dark;
    dark.color = {0, 0, 0, 0.8f};
    LightShape disc;
    disc.center = {-2, 5};
    disc.radius = 2;
    disc.softness = 0.5f;
    LightShape cone;
    cone.cone = true;
    cone.center = {0, -5};
    cone.radius = 4;
    cone.direction = 0;  // towards +x
    cone.angle = 90;
    cone.softness = 0.2f;
    dark.lights = {disc, cone};
    DarknessMask mask;
    const ViewTransform view = SmallView();
    mask.Build(dark, DrawSpace::World, view, 100, 200);
    const MaskPoint p = GetParam();
    const Vec2 px = view.WorldToScreen(p.world);
    EXPECT_NEAR(mask.At(static_cast<int>(px.x), static_cast<int>(px.y)), p.expected, p.tolerance) << p.what;
}

// The disc's softness of 0.5 fades its outer half, from distance 1 to 2. The point at x = -0.5 is
// 1.5 from the centre, midway, so about half of 204 is left; the wide tolerance leaves the exact
// curve open. The cone's angle is its full opening, 45 degrees to each side: (2, -4) lies about 27
// degrees off the axis and is lit, while (1, -3) lies about 63 degrees off and stays dark, though
// it is within the radius.
INSTANTIATE_TEST_SUITE_P(Lights, DarknessMaskPoints,
                         ::testing::Values(MaskPoint{"far from every light", {4, 0}, 204, 0},
                                           MaskPoint{"disc centre", {-2, 5}, 0, 0},
                                           MaskPoint{"disc inner half", {-1.2f, 5}, 0, 1},
                                           MaskPoint{"disc fading edge", {-0.5f, 5}, 102, 60},
                                           MaskPoint{"just outside the disc", {0.2f, 5}, 204, 0},
                                           MaskPoint{"cone along its axis", {2, -5}, 0, 1},
                                           MaskPoint{"cone inside its angle", {2, -4}, 0, 1},
                                           MaskPoint{"behind the cone", {-2, -5}, 204, 0},
                                           MaskPoint{"beside the cone, outside its angle", {1, -3}, 204, 0}));

// Lights multiply what darkness is left rather than adding up. One light of intensity 0.5 leaves
// 255 * 0.5, about 128, and a second leaves half of that, about 64; adding them would clear the
// spot completely.
TEST(DarknessMask, OverlappingLightsClearMoreThanEitherAlone) {
    LightShape half;
    half.radius = 5;
    half.softness = 0;
    half.intensity = 0.5f;
    DarknessCommand one{{0, 0, 0, 1}, {half}};
    DarknessCommand two{{0, 0, 0, 1}, {half, half}};
    DarknessMask a, b;
    a.Build(one, DrawSpace::World, SmallView(), 100, 200);
    b.Build(two, DrawSpace::World, SmallView(), 100, 200);
    EXPECT_NEAR(a.At(50, 100), 128, 1);
    EXPECT_NEAR(b.At(50, 100), 64, 1);
}

// A tinted light colours what it lights, more where it shines more; a plain light leaves it clear.
TEST(DarknessMask, TintedLightColoursWhatItLights) {
    LightShape red;
    red.radius = 4;
    red.softness = 0;
    red.tint = {1, 0, 0, 0.5f};
    LightShape plain;
    plain.center = {0, 6};
    plain.radius = 2;
    plain.softness = 0;
    // The darkness is opaque blue so that any of it left under the red light would show in the
    // blue channel.
    DarknessCommand dark{{0, 0, 1, 1}, {red, plain}};
    DarknessMask mask;
    const ViewTransform view = SmallView();
    mask.Build(dark, DrawSpace::World, view, 100, 200);
    const Vec2 lit = view.WorldToScreen({0, 0});
    const Color c = mask.ColorAt(static_cast<int>(lit.x), static_cast<int>(lit.y));
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.b, 0.0f, 0.01f);
    // The lit spot takes on the tint's own alpha of 0.5, which is 128 in the mask's 0 to 255
    // range.
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    EXPECT_NEAR(mask.At(static_cast<int>(lit.x), static_cast<int>(lit.y)), 128, 1);
    // This point is 6 units from the red light, whose radius is 4, so the plain light alone acts
    // on it.
    const Vec2 clear = view.WorldToScreen({0, 6});
    EXPECT_EQ(mask.At(static_cast<int>(clear.x), static_cast<int>(clear.y)), 0);
    const Vec2 far = view.WorldToScreen({4, -9});
    const Color d = mask.ColorAt(static_cast<int>(far.x), static_cast<int>(far.y));
    EXPECT_EQ(d, (Color{0, 0, 1, 1})) << "darkness untouched by any light keeps its colour";
}

TEST(NightOverlay, CarriesEachLightsTintIntoTheDrawList) {
    test::RenderFixture f;
    f.Make("Night")->AddComponent<NightOverlay>()->color = {0, 0, 0.2f, 0.9f};
    auto* guard = f.Make("Guard", {0, -3})->AddComponent<Light2D>();
    guard->shape = Light2D::Shape::Cone;
    guard->tint = {1, 0.1f, 0.1f, 0.5f};
    const auto& cmds = f.render.BuildDrawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    const auto& dark = std::get<DarknessCommand>(cmds[0].item);
    ASSERT_EQ(dark.lights.size(), 1u);
    EXPECT_EQ(dark.lights[0].tint, guard->tint);
}

// Of four lights two are left out for different reasons: "Off" is disabled, and "Far" is 100 units
// up while the view ends at y = 10.
TEST(NightOverlay, CollectsOnlyActiveLightsIntoOneDarknessCommand) {
    test::RenderFixture f;
    auto* night = f.Make("Night")->AddComponent<NightOverlay>();
    night->color = {0, 0, 0.2f, 0.9f};
    auto* player = f.Make("Player", {1, 2})->AddComponent<Light2D>();
    auto* guard = f.Make("Guard", {0, -3})->AddComponent<Light2D>();
    guard->shape = Light2D::Shape::Cone;
    // The light's own 30 degrees and the object's 60 add up to the 90 expected below.
    guard->direction = 30;
    guard->transform().SetRotation(60);
    f.Make("Off")->AddComponent<Light2D>()->SetEnabled(false);
    f.Make("Far", {0, 100})->AddComponent<Light2D>();
    const auto& cmds = f.render.BuildDrawList().commands();
    // A single command also shows that the lights draw nothing by themselves.
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].layer, SortingLayers::Night);
    const auto& dark = std::get<DarknessCommand>(cmds[0].item);
    EXPECT_EQ(dark.color, night->color);
    ASSERT_EQ(dark.lights.size(), 2u);
    EXPECT_EQ(dark.lights[0].center, player->transform().position());
    EXPECT_FALSE(dark.lights[0].cone);
    EXPECT_TRUE(dark.lights[1].cone);
    EXPECT_FLOAT_EQ(dark.lights[1].direction, 90.0f) << "direction turns with the object";
}

}  // namespace
}  // namespace ks
