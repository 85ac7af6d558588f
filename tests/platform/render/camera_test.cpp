/*
 * Checks the camera's mapping between world units and screen pixels, and the choice of the main
 * camera. The parameterised tests set a size and position on the fixture's camera and compare
 * points converted on a portrait screen with values worked out by hand. The rest cover viewports
 * of another resolution, a zero size and cameras that are switched off.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

namespace ks {
namespace {

constexpr Vec2 kPortrait{1080.0f, 1920.0f};

struct RoundTripCase {
    float size;
    Vec2 cameraAt;
    Vec2 world;
};

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A round trip alone would also pass if both conversions had the same error, so the screen point
// is checked against the formula too.
TEST_P(CameraRoundTrip, WorldToScreenAndBackIsTheSamePoint) {
    test::RenderFixture f;
    const RoundTripCase c = GetParam();
    f.camera->orthographicSize = c.size;
    f.camera->transform().SetPosition(c.cameraAt);
    const Vec2 screen = f.camera->WorldToScreen(c.world, kPortrait);
    const Vec2 back = f.camera->ScreenToWorld(screen, kPortrait);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    // The view spans 2 * size units over the screen's height, with square pixels.
    const float ppu = kPortrait.y / (2.0f * c.size);
    // With size 8 there are 1920 / 16 = 120 pixels per unit, so (3, 4) seen from the origin lands
    // at (540 + 360, 960 - 480) = (900, 480). The y term is subtracted because screen y grows
    // downwards.
    EXPECT_NEAR(screen.x, kPortrait.x / 2 + (c.world.x - c.cameraAt.x) * ppu, 1e-2f);
    EXPECT_NEAR(screen.y, kPortrait.y / 2 - (c.world.y - c.cameraAt.y) * ppu, 1e-2f);
}

// The case at (-6.1875, -11) with size 11 is exactly the bottom left corner of the view, screen
// point (0, 1920).
INSTANTIATE_TEST_SUITE_P(
    Sizes, CameraRoundTrip,
    ::testing::Values(RoundTripCase{8, {0, 0}, {3, 4}}, RoundTripCase{8, {5, 120}, {-2.5f, 113}},
                      RoundTripCase{10, {0, 0}, {0, 0}}, RoundTripCase{10, {7, 40}, {11.5f, 49.9f}},
                      RoundTripCase{11, {0, 0}, {-6.1875f, -11}}, RoundTripCase{11, {-3, 300}, {4, 311}}));

struct CornerCase {
    float size;
    Vec2 screen;
    Vec2 world;  // expected, camera at (2, 50)
};

class CameraCorners : public ::testing::TestWithParam<CornerCase> {};

// For size 8, screen (0, 0) is the top left corner: 4.5 units left of the camera's x of 2 and 8
// above its y of 50, so (-2.5, 58).
TEST_P(CameraCorners, ScreenCornersMapToTheEdgesOfTheView) {
    test::RenderFixture f;
    const CornerCase c = GetParam();
    f.camera->orthographicSize = c.size;
    f.camera->transform().SetPosition({2, 50});
    const Vec2 w = f.camera->ScreenToWorld(c.screen, kPortrait);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
}

// Half width = size * 1080 / 1920 = size * 0.5625.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraCorners,
                         ::testing::Values(CornerCase{8, {540, 960}, {2, 50}},
                                           CornerCase{8, {0, 0}, {2 - 4.5f, 58}},
                                           CornerCase{10, {1080, 1920}, {2 + 5.625f, 40}},
                                           CornerCase{10, {0, 1920}, {2 - 5.625f, 40}},
                                           CornerCase{11, {1080, 0}, {2 + 6.1875f, 61}}));

TEST(Camera, AspectAndViewFollowTheViewport) {
    test::RenderFixture f;
    f.camera->orthographicSize = 8;
    // Half the resolution at the same aspect shows the same 4.5 units to each side, at 60 pixels
    // per unit instead of 120.
    const ViewTransform small = f.camera->GetView({540, 960});
    const ViewTransform full = f.camera->GetView(kPortrait);
    EXPECT_FLOAT_EQ(Camera::Aspect(kPortrait), 0.5625f);
    EXPECT_FLOAT_EQ(small.HalfWidth(), full.HalfWidth());
    EXPECT_FLOAT_EQ(small.PixelsPerUnit() * 2, full.PixelsPerUnit());
    // A zero size must not divide by zero.
    f.camera->orthographicSize = 0;
    EXPECT_TRUE(std::isfinite(f.camera->WorldToScreen({1, 1}, kPortrait).x));
}

TEST(Camera, MainPrefersTheTaggedActiveEnabledCamera) {
    test::RenderFixture f;
    // This camera has no main tag, so it is picked only once the tagged one is disabled.
    // Deactivating its object then leaves no candidate, and the result is null.
    Camera* other = f.Make("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(f.engine.scene()), f.camera);
    f.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(f.engine.scene()), other);
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(f.engine.scene()), nullptr);
}

}  // namespace
}  // namespace ks
