/*
 * Builds small scenes in an engine, renders them without a window and compares single pixels with
 * colours worked out by hand. The fixture writes its own sprite file, points the asset root at a
 * temporary folder and sets up a render system and a camera with a blue background. A test then
 * adds objects, has BuildDrawList turn them into draw commands and hands the list to Screenshot,
 * which returns an image or saves a PNG. Px and Py turn world positions into pixels and hold only
 * for the 108 x 192 output.
 */
#include "platform/sdl/Screenshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/NightOverlay.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace ks {
namespace {
namespace fs = std::filesystem;

// Output 108 x 192 for the 1080 x 1920 logical screen; camera size 10 at the origin: 9.6 px per unit.
constexpr int kW = 108, kH = 192;
// The cast drops the fraction: x = -3 gives 54 - 28.8 = 25.2, so column 25.
int Px(float x) {
    return static_cast<int>(54 + 9.6f * x);
}
// World y grows upwards but image rows grow downwards, hence the minus: y = -6 gives 96 + 57.6 =
// 153.6, so row 153.
int Py(float y) {
    return static_cast<int>(96 - 9.6f * y);
}

// Channels within a small tolerance (software blending rounds).
void ExpectNear(Rgba got, Rgba want, const char* what, int tol = 6) {
    // Alpha is not compared, so the fourth number of `want` has no effect.
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
}

struct ScreenshotFixture : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("ks_shot_test_" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    // Owned by the engine, so it is valid only until TearDown resets that.
    RenderSystem* render = nullptr;

    void SetUp() override {
        Log::SetQuiet(true);
        // A 2 x 1 sprite: yellow on the left, cyan on the right.
        RgbaImage img{2, 1, {{255, 255, 0, 255}, {0, 255, 255, 255}}};
        fs::create_directories(dir / "sprites" / "test");
        ASSERT_TRUE(Screenshot::SavePng(img, (dir / "sprites" / "test" / "halves.png").string()));
        // From here on the name "test/halves" resolves to the PNG just written under sprites/.
        AssetPaths::SetRoot(dir);
        engine = std::make_unique<Engine>(std::make_unique<ManualClock>(), 3);
        render = &engine->AddSystem<RenderSystem>(*engine);
        auto* cam = engine->scene().CreateObject("Camera")->AddComponent<Camera>();
        cam->backgroundColor = Color(0, 0, 1);
    }
    void TearDown() override {
        // The engine goes first, while the asset root and the sprite files it was using are still
        // there.
        engine.reset();
        AssetPaths::Reset();
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    // The name serves both as object name and as sprite path; an empty one gives a plain quad. The
    // quad is 2 x 2 units whatever the image's shape, so each half of the 2 x 1 sprite is one unit
    // wide.
    SpriteRenderer* Sprite(const std::string& name, Vec2 at, Color color = Color::White()) {
        GameObject* o = engine->scene().CreateObject(name);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->size = Vec2{2, 2};
        s->color = color;
        return s;
    }
};

TEST_F(ScreenshotFixture, TinySceneWithDarknessAndOneLightHasKnownPixels) {
    Sprite("", {-3, 5}, Color::Red());            // a plain coloured quad, under the light
    Sprite("test/halves", {3, 5})->flipX = true;  // a loaded sprite, flipped: cyan left, yellow right
    Sprite("no/such/sprite", {3, -6});            // missing: magenta placeholder
    Sprite("test/halves", {0, -7})->transform().SetRotation(90);        // turned: yellow below, cyan above
    Sprite("test/halves", {0, 7})->transform().SetLocalScale({-1, 1});  // mirrored: cyan left
    render->AddCommandSource([](DrawList& list) {                       // a green polygon, in the darkness
        PolygonCommand p;
        // A concave outline: the fourth point dents the top edge down to y = -2.5, which a fill of
        // the convex hull would cover.
        p.points = {{-4, -4}, {-1, -4}, {-1, -1}, {-2.5f, -2.5f}, {-4, -1}};
        p.color = Color(0, 1, 0);
        list.Add({DrawSpace::World, SortingLayers::Default, 0, 0, p});
    });
    // Half-opaque black halves what lies under it: 255 becomes about 128, the value expected at
    // the unlit probes below.
    engine->scene().CreateObject("Night")->AddComponent<NightOverlay>()->color = {0, 0, 0, 0.5f};
    GameObject* lamp = engine->scene().CreateObject("Lamp");
    lamp->transform().SetPosition({-3, 5});
    auto* light = lamp->AddComponent<Light2D>();
    light->radius = 2.5f;
    // With no soft edge, full colour is expected even at 2.2 units from the lamp, close to the
    // radius of 2.5.
    light->softness = 0;

    const RgbaImage img = Screenshot::RenderHeadless(render->BuildDrawList(), kW, kH);
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);
    ExpectNear(img.At(Px(-3), Py(5)), {255, 0, 0, 255}, "quad inside the light");
    // The quad ends at y = 6, so y = 7.2 shows lit background rather than the quad.
    ExpectNear(img.At(Px(-3), Py(7.2f)), {0, 0, 255, 255}, "background inside the light");
    ExpectNear(img.At(Px(0), Py(0)), {0, 0, 128, 255}, "background in the darkness");
    ExpectNear(img.At(Px(2.5f), Py(5)), {0, 128, 128, 255}, "flipped sprite, left half");
    ExpectNear(img.At(Px(3.5f), Py(5)), {128, 128, 0, 255}, "flipped sprite, right half");
    ExpectNear(img.At(Px(0), Py(-7.5f)), {128, 128, 0, 255}, "turned sprite, bottom");
    ExpectNear(img.At(Px(0), Py(-6.5f)), {0, 128, 128, 255}, "turned sprite, top");
    ExpectNear(img.At(Px(-0.5f), Py(7)), {0, 128, 128, 255}, "mirrored sprite, left");
    ExpectNear(img.At(Px(0.5f), Py(7)), {128, 128, 0, 255}, "mirrored sprite, right");
    ExpectNear(img.At(Px(3), Py(-6)), {128, 0, 128, 255}, "missing sprite placeholder");
    ExpectNear(img.At(Px(-3.5f), Py(-3.5f)), {0, 128, 0, 255}, "polygon inside");
    // Between the two upper corners but above the dent, so the dimmed background has to show.
    ExpectNear(img.At(Px(-2.5f), Py(-1.5f)), {0, 0, 128, 255}, "polygon's notch stays empty");
}

TEST_F(ScreenshotFixture, LogicalScreenIsLetterboxedAndPngRoundTrips) {
    Sprite("", {0, 0}, Color::Red());
    const fs::path file = dir / "shot.png";
    ASSERT_TRUE(Screenshot::SaveHeadless(render->BuildDrawList(), 200, 200, file.string()));
    const RgbaImage img = Screenshot::LoadPng(file.string());
    ASSERT_EQ(img.width, 200);
    // 1080 x 1920 in 200 x 200: the game is 112.5 px wide in the middle, black bars on both sides.
    ExpectNear(img.At(10, 100), {0, 0, 0, 255}, "left bar");
    ExpectNear(img.At(190, 100), {0, 0, 0, 255}, "right bar");
    // The scale is 200 / 20 = 10 px per unit and the bars are 43.75 px wide, so this pixel is
    // world (-4, 8), clear of the quad, which covers about 90 to 110 both ways.
    ExpectNear(img.At(60, 20), {0, 0, 255, 255}, "background");
    ExpectNear(img.At(100, 100), {255, 0, 0, 255}, "quad at the centre");
    // A zero side gives an empty image instead of a failure the caller must catch.
    EXPECT_TRUE(Screenshot::RenderHeadless(render->BuildDrawList(), 0, 10).empty());
    // The parent folder does not exist, and saving reports that by returning false.
    EXPECT_FALSE(
        Screenshot::SaveHeadless(render->BuildDrawList(), 8, 8, (dir / "no" / "dir" / "x.png").string()));
}

TEST_F(ScreenshotFixture, WorldTextIsDrawnInItsColour) {
    // Without the font there would be no glyphs to look for, so the test is skipped rather than
    // failed.
    if (SdlRenderer::FindFonts().regular.empty()) GTEST_SKIP() << "no DejaVu font on this machine";
    GameObject* o = engine->scene().CreateObject("Label");
    auto* t = o->AddComponent<WorldText>();
    t->text = "HHHH";
    t->fontSize = 3;
    t->color = Color(1, 1, 0);
    const RgbaImage img = Screenshot::RenderHeadless(render->BuildDrawList(), kW, kH);
    bool yellow = false;
    // Glyph shapes depend on the font, so one bright yellow pixel anywhere in the box around the
    // origin is enough. Blue background has no red or green and cannot pass the threshold.
    for (int y = Py(1.5f); y <= Py(-1.5f) && !yellow; ++y)
        for (int x = Px(-4); x <= Px(4); ++x) yellow |= img.At(x, y).r > 200 && img.At(x, y).g > 200;
    EXPECT_TRUE(yellow);
    EXPECT_EQ(img.At(Px(0), Py(6)).b, 255) << "away from the text the background is untouched";
}

}  // namespace
}  // namespace ks
