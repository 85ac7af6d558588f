/*
 * Drives a JoystickController with hand-made pointer events and checks the value it reports, where
 * the base and knob end up, and which events it raises. Each test gets a fresh stick from SetUp.
 * Touches are given in world units and turned into screen points by the camera, so expected
 * positions can be written as plain world offsets. The value field is read right after a drag,
 * while the value event is checked after a frame has been stepped.
 */
#include "combat/JoystickController.h"

#include "CombatFixture.h"
#include "platform/render/Camera.h"

namespace combat_test {
namespace {

// A joystick on a canvas drawn through a camera (world units), base and knob as plain objects.
class JoystickTest : public CombatFixture {
protected:
    void SetUp() override {
        ks::GameObject* camObject = engine.scene().CreateObject("MainCamera");
        camObject->tag = "MainCamera";
        camera = camObject->AddComponent<ks::Camera>();
        camera->orthographicSize = 10.0f;
        stick = engine.scene().CreateObject("Joystick")->AddComponent<JoystickController>();
        stick->joystickTransform = engine.scene().CreateObject("Base");
        stick->knobTransform = engine.scene().CreateObject("Knob");
        ASSERT_TRUE(stick->Initialize(camera, JoystickController::CanvasRenderMode::ScreenSpaceCamera));
        stick->JoystickValue.Add([this](ks::Vec2 v) { lastValue = v; });
    }
    ks::Vec2 Screen(ks::Vec2 world) { return camera->WorldToScreen(world, {1080.0f, 1920.0f}); }
    ks::PointerEvent At(ks::Vec2 world) {
        ks::PointerEvent e;
        e.position = Screen(world);
        return e;
    }
    void DragTo(ks::Vec2 from, ks::Vec2 to) {
        stick->OnPointerDown(At(from));
        stick->OnBeginDrag(At(from));
        stick->OnDrag(At(to));
    }
    ks::Camera* camera = nullptr;
    JoystickController* stick = nullptr;
    // Starts at a value the clamped stick cannot report, so a check passes only after a real
    // event.
    ks::Vec2 lastValue{9, 9};
};

TEST_F(JoystickTest, DragGivesAValuePerAxisClampedToTheRange) {
    struct Case {
        const char* name;
        ks::Vec2 offset, value, knob;
    };
    // The knob travels at most 1.5 units: 0.75 / 1.5 gives 0.5, while {1.5, 1.5} is 2.12 long and
    // is cut to length 1.5, which leaves 1.5 * 0.7071 = 1.0607 per axis and a value of 0.7071.
    const Case cases[] = {
        {"FarRight", {3, 0}, {1, 0}, {1.5f, 0}},
        {"HalfDiagonal", {0.75f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.75f}},
        {"FullDiagonal", {1.5f, 1.5f}, {0.7071f, 0.7071f}, {1.0607f, 1.0607f}},
    };
    for (const Case& k : cases) {
        DragTo({1, 1}, ks::Vec2{1, 1} + k.offset);
        EXPECT_NEAR(stick->_joystickValue.x, k.value.x, 2e-3f) << k.name;
        EXPECT_NEAR(stick->_joystickValue.y, k.value.y, 2e-3f) << k.name;
        // Measured from the press point {1, 1}, not from the resting place.
        const ks::Vec2 knob = stick->knobTransform->transform().position() - ks::Vec2{1, 1};
        EXPECT_NEAR(knob.x, k.knob.x, 2e-2f) << k.name;
        EXPECT_NEAR(knob.y, k.knob.y, 2e-2f) << k.name;
        stick->OnEndDrag(At({0, 0}));
    }
}

TEST_F(JoystickTest, DisabledAxisReadsZeroButDragIsStillReported) {
    int drags = 0;
    stick->OnDragEvent.Add([&](ks::Vec2) { ++drags; });
    stick->VerticalAxisEnabled = false;
    // The drag is purely vertical, so with that axis off the value is zero on both axes.
    DragTo({0, 0}, {0, 1});
    EXPECT_EQ(stick->_joystickValue, ks::Vec2{});
    EXPECT_EQ(drags, 1);
}

TEST_F(JoystickTest, TapIsAClickAndADragIsNot) {
    int clicks = 0;
    stick->OnPointerClickHandle.Add([&](ks::Vec2) { ++clicks; });
    stick->OnPointerDown(At({2, 2}));
    stick->OnPointerUp(At({2, 2}));
    EXPECT_EQ(clicks, 1);
    DragTo({2, 2}, {3, 2});
    stick->OnPointerUp(At({3, 2}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(JoystickTest, ReleaseReturnsToRestAndRaisesZero) {
    const ks::Vec2 rest = stick->_neutralPosition;
    DragTo({2, 2}, {3, 2});
    Frames(1);
    // One unit out of the 1.5 unit range is 1 / 1.5 = 0.667.
    EXPECT_NEAR(lastValue.x, 0.667f, 1e-2f);
    stick->OnEndDrag(At({3, 2}));
    Frames(1);
    EXPECT_EQ(lastValue, ks::Vec2{});
    EXPECT_EQ(stick->joystickTransform->transform().position(), rest);
    EXPECT_EQ(stick->knobTransform->transform().position(), rest);
}

TEST_F(JoystickTest, InitializeWithoutCameraFails) {
    EXPECT_FALSE(stick->Initialize(nullptr));
}

}  // namespace
}  // namespace combat_test
