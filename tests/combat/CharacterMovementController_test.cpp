/*
 * Taps go through the input system to the touch area, which reports them as world points to a
 * callback that stores them. The camera stands away from the origin, so a conversion that ignored
 * its position would miss the expected points.
 */
#include "combat/CharacterMovementController.h"

#include <vector>

#include "CombatFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace combat_test {
namespace {

// The level's touch area behind a real input system, seen through a main camera at (3, 7).
class TouchAreaTest : public CombatFixture {
protected:
    void SetUp() override {
        input = &engine.AddSystem<ks::InputSystem>(engine);
        ks::GameObject* camObject = engine.scene().CreateObject("MainCamera");
        camObject->tag = "MainCamera";
        camObject->transform().SetPosition({3, 7});
        camera = camObject->AddComponent<ks::Camera>();
        camera->orthographicSize = 10.0f;
        area = CharacterMovementController::CreateTouchArea(engine.scene(),
                                                            [this](ks::Vec2 p) { touches.push_back(p); });
    }
    // Converts the world point to the screen position the input system expects, so the area has to
    // undo that conversion. The frames afterwards give the tap time to be handled.
    void Tap(ks::Vec2 world) {
        input->InjectTap(camera->WorldToScreen(world, ks::InputSystem::kCanvasSize));
        Frames(5);
    }
    ks::InputSystem* input = nullptr;
    ks::Camera* camera = nullptr;
    CharacterMovementController* area = nullptr;
    std::vector<ks::Vec2> touches;
};

TEST_F(TouchAreaTest, TapReportsTheWorldPointUnderTheFinger) {
    Tap({4.5f, 9.0f});
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_NEAR(touches[0].x, 4.5f, 0.02f);
    EXPECT_NEAR(touches[0].y, 9.0f, 0.02f);
}

TEST_F(TouchAreaTest, NotInteractiveIgnoresTouches) {
    area->isInteractive = false;
    Tap({4.5f, 9.0f});
    EXPECT_TRUE(touches.empty());
    area->isInteractive = true;
    Tap({2.0f, 5.0f});
    // One entry also shows that the ignored tap was not kept and delivered later.
    EXPECT_EQ(touches.size(), 1u);
}

}  // namespace
}  // namespace combat_test
