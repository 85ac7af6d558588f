/*
 * Runs SkeletonRenderer inside an engine with a RenderSystem and checks what it poses, draws and
 * loads. The fixture makes an engine and a temporary folder for each test; objects get the tiny
 * test skeleton directly or from a file written there. Stepping the engine advances the animation
 * and places the skeleton at its object's transform, and BuildDrawList gives the commands to
 * compare. The last tests cover SkeletonCache, through which renderers share one copy of loaded
 * data while each keeps its own pose.
 */
#include "platform/anim/SkeletonRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "AnimFixture.h"
#include "TestSkeleton.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/anim/SkeletonScreenDraw.h"
#include "platform/core/GameObject.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/RenderSystem.h"

namespace ks {
namespace {

namespace fs = std::filesystem;

// The folder name holds the seed and the test's name, so tests that each write a tiny.json use
// different paths.
struct SkeletonRendererTest : test::AnimFixture {
    SkeletonRendererTest() {
        dir = fs::temp_directory_path() /
              ("ks_skeleton_renderer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    ~SkeletonRendererTest() override { fs::remove_all(dir); }

    SkeletonRenderer* MakeSoldier(Vec2 position) {
        GameObject* o = engine.scene().CreateObject("Soldier");
        o->transform().SetPosition(position);
        SkeletonRenderer* r = o->AddComponent<SkeletonRenderer>();
        r->SetSkeletonData(LoadTestSkeleton());
        r->sortingLayer = SortingLayers::Effects;
        r->orderInLayer = 3;
        return r;
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const fs::path path = dir / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on return. An existing file is overwritten, which the reload test relies on.
        std::ofstream(path) << text;
        return path.string();
    }
    // This is the bone's own rotation in degrees, relative to its parent bone, so the object's
    // transform does not enter into it.
    float BodyRotation(SkeletonRenderer* r) {
        return r->GetAnimation()->GetSkeleton().FindBone("body")->rotation;
    }

    // Base class members are built first, so engine exists by the time this initializer uses it.
    RenderSystem& render = engine.AddSystem<RenderSystem>(engine);
    fs::path dir;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(SkeletonRendererTest, RootFollowsTheObjectsTransform) {
    SkeletonRenderer* r = MakeSoldier({3, 4});
    r->transform().SetRotation(90.0f);
    r->transform().SetLocalScale({2, 2});
    engine.Step(0.0625f);
    // The muzzle is 3 units along the skeleton's x: turned up and doubled by the object.
    ExpectNear(r->GetAnimation()->GetBoneWorld("muzzle")->position, {3, 10});
    EXPECT_NEAR(r->GetAnimation()->GetBoneWorld("muzzle")->rotation, 90.0f, 1e-3f);

    GameObject* parent = engine.scene().CreateObject("Vehicle");
    parent->transform().SetPosition({-10, 0});
    r->transform().SetParent(&parent->transform(), false);
    // The local values are all set again after the change of parent, so the result rests on them:
    // x is -10 + 1 + 3 = -6 and y is 0 + 1 = 1.
    r->transform().SetLocalRotation(0.0f);
    r->transform().SetLocalScale({1, 1});
    r->transform().SetLocalPosition({1, 1});
    engine.Step(0.0625f);
    ExpectNear(r->GetAnimation()->GetBoneWorld("muzzle")->position, {-6, 1});
}

TEST_F(SkeletonRendererTest, AnimationHoldsWhileTheGameIsPausedAndScalesWithTheObject) {
    SkeletonRenderer* r = MakeSoldier({0, 0});
    r->GetAnimation()->SetAnimation(0, "turn", false);
    // Eight frames of 0.0625 s are 0.5 s, half of the one-second turn from 0 to 90. The step is
    // 1/16, exact in binary, so the times add up without rounding.
    Run(8, 0.0625f);
    EXPECT_NEAR(BodyRotation(r), 45.0f, 1e-3f);
    engine.SetTimeScale(0.0f);
    Run(8, 0.0625f);
    EXPECT_NEAR(BodyRotation(r), 45.0f, 1e-3f);
    engine.SetTimeScale(1.0f);
    r->timeScale = 2.0f;
    // Two frames at double speed add 2 * 0.0625 * 2 = 0.25 s, which brings the turn to 0.75 s and
    // 67.5 degrees.
    Run(2, 0.0625f);
    EXPECT_NEAR(BodyRotation(r), 67.5f, 1e-3f);
    r->SetEnabled(false);
    Run(2, 0.0625f);
    EXPECT_NEAR(BodyRotation(r), 67.5f, 1e-3f);
}

TEST_F(SkeletonRendererTest, DrawsItsItemsInWorldSpaceBackToFront) {
    SkeletonRenderer* r = MakeSoldier({3, 4});
    const DrawList& list = render.BuildDrawList();
    ASSERT_EQ(list.size(), 3u);  // legs, body, gun
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.space, DrawSpace::World);
        EXPECT_EQ(c.layer, SortingLayers::Effects);
        EXPECT_EQ(c.order, 3);
    }
    // get_if gives null when a command is of another kind, so the assertion below checks the kinds
    // as well. The commands come in the skeleton's slot order.
    const auto* legs = std::get_if<PolygonCommand>(&list.commands()[0].item);
    const auto* body = std::get_if<PolygonCommand>(&list.commands()[1].item);
    const auto* gun = std::get_if<QuadCommand>(&list.commands()[2].item);
    ASSERT_TRUE(legs && body && gun);
    EXPECT_EQ(legs->points.size(), 8u);
    ASSERT_EQ(body->points.size(), 4u);
    // The 2 x 1 body is centred on its bone at (3, 4), which puts its lower left corner at (3 - 1,
    // 4 - 0.5).
    ExpectNear(body->points[0], {2, 3.5f});
    ExpectNear(body->points[2], {4, 4.5f});
    EXPECT_EQ(body->color, Color(1, 0, 0, 1));
    EXPECT_EQ(gun->sprite, "pistol");
    // The arm is at x 1 and the gun 1 further, so the 2 x 0.5 quad spans x 1 to 3 and y -0.25 to
    // 0.25 before (3, 4) is added.
    ExpectNear(gun->corners[0], {4, 3.75f});
    ExpectNear(gun->corners[2], {6, 4.25f});

    r->transform().SetPosition({500, 0});  // far off screen
    EXPECT_TRUE(render.BuildDrawList().empty());
    // Back in view first, so that the empty list can only come from disabling the renderer.
    r->transform().SetPosition({0, 0});
    r->SetEnabled(false);
    EXPECT_TRUE(render.BuildDrawList().empty());
}

TEST_F(SkeletonRendererTest, ClipsFadeAndTintTheSkeleton) {
    SkeletonRenderer* r = MakeSoldier({0, 0});
    auto fade = std::make_shared<AnimationClip>();
    fade->name = "fade";
    fade->tracks.push_back({"", ClipProperty::Alpha, {{0, {1}}, {1, {0}}}});
    fade->Finish();
    ClipAnimator* animator = r->gameObject().AddComponent<ClipAnimator>();
    animator->AddClip(fade);
    // Sample applies the clip at the given time without an engine step: 0.75 of the way from 1 to
    // 0 leaves an alpha of 0.25.
    animator->Sample("fade", 0.75f);
    EXPECT_NEAR(r->GetAlpha(), 0.25f, 1e-5f);
    const auto* body = std::get_if<PolygonCommand>(&render.BuildDrawList().commands()[1].item);
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->color.a, 0.25f, 1e-5f);
    animator->Sample("fade", 1.0f);
    EXPECT_TRUE(render.BuildDrawList().empty()) << "a fully faded skeleton draws nothing";
}

TEST_F(SkeletonRendererTest, DrawsOnTheScreenInsideARect) {
    SkeletonRenderer* r = MakeSoldier({50, 50});  // where it stands in the world does not matter here
    const SkeletonAnimation& anim = *r->GetAnimation();
    // The bounds are in the skeleton's own space. The body reaches left to -1 and 0.5 up and down,
    // and the gun reaches right to 3.
    const WorldRect bounds = SkeletonScreenDraw::MeasureBounds(anim);
    ExpectNear(bounds.min, {-1, -0.5f});
    ExpectNear(bounds.max, {3, 0.5f});
    const SkeletonScreenPlacement placement =
        SkeletonScreenDraw::FitInRect(bounds, {100, 200}, {400, 400}, 0);
    // The bounds are 4 x 1 units and the rect 400 x 400 pixels, so the width decides: 400 / 4 =
    // 100. Their centre (1, 0) lands on the rect's centre (300, 400), and screen y grows
    // downwards.
    EXPECT_NEAR(placement.pixelsPerUnit, 100.0f, 1e-3f);
    DrawList list;
    SkeletonScreenDraw::Emit(anim, placement, list, SortingLayers::Ui, 7);
    ASSERT_EQ(list.size(), 3u);
    for (const DrawCommand& c : list.commands()) {
        EXPECT_EQ(c.space, DrawSpace::Screen);
        EXPECT_EQ(c.layer, SortingLayers::Ui);
        EXPECT_EQ(c.order, 7);
    }
    const auto* body = std::get_if<PolygonCommand>(&list.commands()[1].item);
    ASSERT_TRUE(body);
    ExpectNear(body->points[0], {100, 450});  // skeleton (-1, -0.5): left edge, below the middle
    ExpectNear(body->points[2], {300, 350});
    const auto* gun = std::get_if<QuadCommand>(&list.commands()[2].item);
    ASSERT_TRUE(gun);
    ExpectNear(gun->corners[2], {500, 375});  // the right edge of the rect
}

TEST_F(SkeletonRendererTest, FilesAreLoadedOnceAndShared) {
    const std::string path = WriteFile("tiny.json", kTestSkeletonJson);
    GameObject* a = engine.scene().CreateObject("A");
    GameObject* b = engine.scene().CreateObject("B");
    SkeletonRenderer* ra = a->AddComponent<SkeletonRenderer>();
    SkeletonRenderer* rb = b->AddComponent<SkeletonRenderer>();
    ASSERT_TRUE(ra->SetSkeleton(path)) << ra->GetLoadError();
    fs::remove(path);  // the second comes from the cache
    ASSERT_TRUE(rb->SetSkeleton(path)) << rb->GetLoadError();
    EXPECT_EQ(ra->GetAnimation()->GetSkeleton().GetDataPtr(), rb->GetAnimation()->GetSkeleton().GetDataPtr());
    EXPECT_NE(ra->GetAnimation(), rb->GetAnimation()) << "each renderer poses its own skeleton";
}

TEST_F(SkeletonRendererTest, AuthoredPathSkinAndAnimationApplyOnWake) {
    const std::string path = WriteFile("tiny.json", kTestSkeletonJson);
    GameObject* o = engine.scene().CreateObject("Soldier");
    // The object is inactive while the fields are filled in, so waking, and with it the loading,
    // waits for SetActive(true).
    o->SetActive(false);
    SkeletonRenderer* r = o->AddComponent<SkeletonRenderer>();
    r->skeletonPath = path;
    r->initialSkin = "rifle";
    r->initialAnimation = "turn";
    o->SetActive(true);
    ASSERT_TRUE(r->GetAnimation());
    EXPECT_EQ(r->GetAnimation()->GetSkeleton().GetSkinName(), "rifle");
    Run(4, 0.0625f);
    EXPECT_NEAR(BodyRotation(r), 22.5f, 1e-3f);
}

TEST_F(SkeletonRendererTest, ABrokenFileShowsNothingAndSaysWhy) {
    const std::string path = WriteFile("broken.json", R"({"bones": [{"name": "root", "parent": "nobody"}]})");
    GameObject* o = engine.scene().CreateObject("Soldier");
    SkeletonRenderer* r = o->AddComponent<SkeletonRenderer>();
    EXPECT_FALSE(r->SetSkeleton(path));
    EXPECT_EQ(r->GetLoadError().rfind(path + ": bones[0].parent", 0), 0u) << r->GetLoadError();
    EXPECT_TRUE(Logged(path + ": bones[0].parent"));
    EXPECT_FALSE(r->GetAnimation());
    Run(4, 0.0625f);
    EXPECT_TRUE(render.BuildDrawList().empty());
    EXPECT_FALSE(r->SetSkeleton(dir.string() + "/missing.json"));
    EXPECT_NE(r->GetLoadError().find("cannot open the file"), std::string::npos);
}

TEST_F(SkeletonRendererTest, ACheckedFileIsSharedWithTheRenderersUnderAnyOfItsNames) {
    const std::string path = WriteFile("tiny.json", kTestSkeletonJson);
    // The same file named three ways: as written, through "..", and relative to the assets folder.
    const std::string roundabout = (dir / ".." / dir.filename() / "tiny.json").string();
    // The root becomes the folder that holds dir, from which the relative name leads back to the
    // same file. The setting is global, so it is reset at the end.
    AssetPaths::SetRoot(dir.parent_path());
    const std::string underAssets = (dir.filename() / "tiny.json").string();

    const SkeletonLoadResult checked = SkeletonCache::Reload(path);
    ASSERT_TRUE(checked.Ok()) << checked.error;
    fs::remove(path);  // from here on only what was kept can answer
    for (const std::string& name : {path, roundabout, underAssets}) {
        SCOPED_TRACE(name);
        SkeletonRenderer* r = engine.scene().CreateObject("Soldier")->AddComponent<SkeletonRenderer>();
        ASSERT_TRUE(r->SetSkeleton(name)) << r->GetLoadError();
        EXPECT_EQ(r->GetAnimation()->GetSkeleton().GetDataPtr(), checked.data);
    }
    AssetPaths::Reset();
}

TEST_F(SkeletonRendererTest, AReloadReadsTheFileAgainAndLaterRenderersGetWhatItRead) {
    const std::string path = WriteFile("tiny.json", kTestSkeletonJson);
    // Puts the good data in the cache, so the first reload has an old copy that it must not answer
    // with.
    ASSERT_TRUE(SkeletonCache::Get(path).Ok());
    struct Step {
        const char* text;
        bool loads;
    };
    // Broken, then mended: each reload answers for the file as it is now, never as it was kept.
    for (const Step& step : {Step{R"({"bones": []})", false}, Step{kTestSkeletonJson, true}}) {
        SCOPED_TRACE(step.text);
        WriteFile("tiny.json", step.text);
        const SkeletonLoadResult reloaded = SkeletonCache::Reload(path);
        EXPECT_EQ(reloaded.Ok(), step.loads) << reloaded.error;
        EXPECT_FALSE(Logged("tiny.json")) << "a reload reports to its caller, it logs nothing";
        SkeletonRenderer* r = engine.scene().CreateObject("Soldier")->AddComponent<SkeletonRenderer>();
        EXPECT_EQ(r->SetSkeleton(path), step.loads);
        if (step.loads) {
            EXPECT_EQ(r->GetAnimation()->GetSkeleton().GetDataPtr(), reloaded.data);
        }
    }
}

}  // namespace
}  // namespace ks
