/*
 * Checks the sort-axis component through the draw list and the follow component through the
 * camera's position. CameraScene owns an engine with a render system; a test fills it with
 * objects, then either reads the drawing order at once or steps frames of 1/60 s with Run and
 * looks at where the camera ended up. The smoothing function is also called by itself, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BasicCameraFollow.h"
#include "combat/CustomAxisSortCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace combat_test {
namespace {

struct CameraScene {
    ks::Engine engine{std::make_unique<ks::ManualClock>(), 3};
    // Members are initialised in declaration order, so engine must stay above render, which is
    // made from it here.
    ks::RenderSystem& render = engine.AddSystem<ks::RenderSystem>(engine);

    ks::GameObject* Make(const std::string& name, ks::Vec2 at) {
        ks::GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(at);
        return o;
    }
    void Sprite(const std::string& name, ks::Vec2 at) {
        auto* s = Make(name, at)->AddComponent<ks::SpriteRenderer>();
        s->sprite = name;
        s->size = ks::Vec2{1, 1};
    }
    // Builds a fresh draw list without stepping the engine and keeps the sprite names of the
    // quads, so the last name is the one drawn on top.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> out;
        for (const ks::DrawCommand& c : render.BuildDrawList().commands())
            if (const auto* q = std::get_if<ks::QuadCommand>(&c.item)) out.push_back(q->sprite);
        return out;
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so 0.1 s gives 6 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine.Step(1.0f / 60.0f);
    }
};

// The renderer was set to draw lower sprites first; the camera component turns it back to drawing
// the upper one first, so the lower one overlaps it.
TEST(CustomAxisSortCamera, UpperSpritesDrawFirstOnceTheCameraWakes) {
    CameraScene s;
    s.render.sortAxis = {0.0f, 1.0f};
    s.Sprite("upper", {0.2f, 1.0f});
    s.Sprite("lower", {-0.2f, -1.0f});
    ASSERT_EQ(s.DrawOrder(), (std::vector<std::string>{"lower", "upper"}));
    ks::GameObject* cam = s.Make("Camera", {});
    cam->AddComponent<ks::Camera>();
    // No frame runs between adding the component and reading the order, so the new axis must not
    // wait for an update.
    cam->AddComponent<CustomAxisSortCamera>();
    EXPECT_EQ(s.DrawOrder(), (std::vector<std::string>{"upper", "lower"}));
}

TEST(CustomAxisSortCamera, WithoutACameraLeavesTheOrderAlone) {
    CameraScene s;
    // The setting is static, so it is switched back at the end; a failing EXPECT still lets the
    // test reach that line.
    ks::Log::SetQuiet(true);
    s.render.sortAxis = {0.0f, 1.0f};
    s.Make("NotACamera", {})->AddComponent<CustomAxisSortCamera>();
    EXPECT_EQ(s.render.sortAxis, (ks::Vec2{0.0f, 1.0f}));
    ks::Log::SetQuiet(false);
}

// The follow closes the gap a little more each frame, roughly by moveSpeed of it a second, and
// never passes the target.
TEST(BasicCameraFollow, GlidesTowardTheTargetWithoutOvershoot) {
    CameraScene s;
    ks::GameObject* target = s.Make("Soldier", {6.0f, 8.0f});
    ks::GameObject* cam = s.Make("Camera", {0.0f, 0.0f});
    auto* follow = cam->AddComponent<BasicCameraFollow>();
    follow->moveSpeed = 1.0f;
    s.Run(0.1f);
    EXPECT_EQ(follow->startingPosition, (ks::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(cam->transform().position(), (ks::Vec2{0.0f, 0.0f})) << "moved without a target";

    follow->followTarget = target;
    // The starting distance, from (0, 0) to (6, 8), is 10.
    float gap = 10.0f;
    for (int second = 0; second < 8; ++second) {
        s.Run(1.0f);
        const ks::Vec2 p = cam->transform().position();
        const float now = ks::Vec2::Distance(p, target->transform().position());
        EXPECT_LT(now, gap) << "second " << second;
        EXPECT_LE(p.x, 6.0f);
        EXPECT_LE(p.y, 8.0f);
        // Straight at the target: the camera stays on the line from the start to it.
        EXPECT_NEAR(p.y * 6.0f, p.x * 8.0f, 1e-3f);
        gap = now;
    }
    EXPECT_LT(gap, 0.1f);
    EXPECT_EQ(follow->targetPos, (ks::Vec2{6.0f, 8.0f}));
}

TEST(BasicCameraFollow, ALostTargetStopsTheCameraWhereItIs) {
    CameraScene s;
    ks::GameObject* target = s.Make("Soldier", {0.0f, 10.0f});
    ks::GameObject* cam = s.Make("Camera", {0.0f, 0.0f});
    cam->AddComponent<BasicCameraFollow>()->followTarget = target;
    s.Run(0.5f);
    const ks::Vec2 at = cam->transform().position();
    EXPECT_GT(at.y, 0.5f);
    s.engine.scene().Destroy(target);
    s.Run(0.5f);
    EXPECT_EQ(cam->transform().position(), at);
}

TEST(BasicCameraFollow, SmoothDampLandsOnTheTargetInsteadOfPassingIt) {
    // At 1000 units a second, 0.1 s would carry the point 100 units, though the target is 1 away.
    // The call writes the velocity back, and leftover speed would push the next call past the
    // target.
    ks::Vec2 velocity{1000.0f, 0.0f};
    const ks::Vec2 out = BasicCameraFollow::SmoothDamp({0, 0}, {1, 0}, velocity, 1.0f, 100.0f, 0.1f);
    EXPECT_EQ(out, (ks::Vec2{1, 0}));
    EXPECT_EQ(velocity, (ks::Vec2{}));
}

}  // namespace
}  // namespace combat_test
