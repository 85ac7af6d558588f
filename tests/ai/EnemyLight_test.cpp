#include "ai/EnemyLight.h"

#include <gtest/gtest.h>

#include "AIFixture.h"
#include "ai/EnemyIdleMovement.h"
#include "level/EnemySpawnInfo.h"
#include "platform/render/Light2D.h"

namespace ai_test {
namespace {

class EnemyLightTest : public AIFixture {
protected:
    ks::Character* StartOne(bool night) {
        level_test::LevelLayout layout = level_test::Layout({0, -30}, {{0, 0}}, std::nullopt, 50.0f);
        layout.night = night;
        StartLevel(layout);
        if (gm->listCurrentEnemy.empty()) return nullptr;
        // The game manager's template carries this part; the fixture builds its manager by hand and
        // its first frame has spawned the enemy already, so the spawn is announced again to it.
        gm->gameObject().AddComponent<EnemyIdleMovement>();
        ks::Character* enemy = gm->listCurrentEnemy.front().Get();
        gm->onEnemySpawned.Raise(*enemy, EnemySpawnInfo{});
        Step();
        Step();
        return enemy;
    }
};

// At night the cone's light is calm blue while the enemy walks, alarm red while it shoots, calm
// again after; the tint is what the light hands to the night overlay.
TEST_F(EnemyLightTest, NightConeTurnsRedWhileShootingAndBlueAfter) {
    ks::Character* e = StartOne(true);
    ASSERT_NE(e, nullptr);
    ks::Light2D* light = EnemyLight::LightOf(e->gameObject());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetShape().tint, EnemyLight::kCalm);
    EXPECT_TRUE(light->GetShape().cone);
    struct Case {
        const char* state;
        ks::Color tint;
    };
    for (const Case& c : {Case{"Shoot", EnemyLight::kAlert}, Case{"Walk", EnemyLight::kCalm},
                          Case{"Shoot", EnemyLight::kAlert}, Case{"Search", EnemyLight::kCalm}}) {
        BrainOf(e).TransitionToState(c.state);
        EXPECT_EQ(light->GetShape().tint, c.tint) << c.state;
    }
    EnemyLight::Attach(e->gameObject());
    EXPECT_EQ(EnemyLight::LightOf(e->gameObject()), light) << "a second attach keeps the one light";
}

TEST_F(EnemyLightTest, DayEnemyHasNoLightButKeepsTheMark) {
    ks::Character* e = StartOne(false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(EnemyLight::LightOf(e->gameObject()), nullptr);
    BrainOf(e).TransitionToState("Shoot");
    EXPECT_TRUE(EnemyLight::IsAlert(e->gameObject()));
}

}  // namespace
}  // namespace ai_test
