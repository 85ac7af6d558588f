/*
 * Steps the framework demo scene until the sentry dies or 40 simulated seconds pass, then checks
 * how the fight went. The chase and the walk may last only some frames, so the loop latches them
 * as they happen, while a callback counts deaths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/demo/framework/FrameworkDemo.h"
#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/framework/Weapon.h"
#include "platform/physics/PhysicsSystem.h"

namespace ks {
namespace {

// Null both for a missing object and for one without a Character, so one check covers either.
Character* Named(Engine& engine, const std::string& name) {
    GameObject* o = engine.scene().Find(name);
    return o ? o->GetComponent<Character>() : nullptr;
}

// The demo plays itself: the sentry patrols, sees the soldier, chases it, is shot and dies.
TEST(FrameworkDemoScene, TheSentryChasesTheSoldierAndDiesUnderItsFire) {
    Engine engine(std::make_unique<ManualClock>(), 3);
    RegisterFrameworkDemoScene(engine);
    ASSERT_TRUE(engine.LoadScene("FrameworkDemo"));
    Character* soldier = Named(engine, "Soldier");
    Character* sentry = Named(engine, "Sentry");
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(sentry, nullptr);
    bool chased = false, walked = false;
    int deaths = 0;
    sentry->health()->OnDeath.Add([&] { ++deaths; });
    for (int frame = 0; frame < 60 * 40 && deaths == 0; ++frame) {
        engine.Step(1.0f / 60.0f);
        chased |= sentry->brain() && sentry->brain()->currentStateName() == "Chase";
        walked |= soldier->movementState == CharacterMovementState::Walking;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(chased);
    // The loop stops after the step with the first death: 2 would mean OnDeath fired twice in one
    // step, 0 that time ran out.
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(sentry->brain()->brainActive);
    EXPECT_FALSE(soldier->health()->IsDead());
    // The soldier never walked through the arena's walls.
    const Vec2 p = soldier->transform().position();
    EXPECT_LT(std::abs(p.x), 5.0f);
    EXPECT_LT(std::abs(p.y), 9.0f);
}

}  // namespace
}  // namespace ks
