// The marks the bosses' attacks leave on the ground for the soldier to read.
#include <gtest/gtest.h>

#include "BossAttackFixture.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "platform/framework/CharacterDash2D.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "presentation/BossEffects.h"
#include "presentation/DrawCircle.h"

namespace {

class Boss5DashMark : public bosses_test::BossAttackFixture {
protected:
    void SetUp() override {
        AddSkeleton("boss_5");
        boss->AddComponent<ks::CharacterDash2D>();
        ks::GameObject* area = engine.scene().CreateObject("DashArea", &boss->transform());
        area->AddComponent<ks::BoxCollider2D>();
        area->AddComponent<ks::DamageOnTouch>();
        dash = AddAttack<AI_Action_Boss5_Dash>();
        dash->dataDash = {1.0f, 0.6f, 35.0f};
        dash->damageDash = area;
        dash->characterBox = boss->AddComponent<ks::BoxCollider2D>();
    }
    // The rings up now.
    std::vector<ks::GameObject*> Rings() {
        std::vector<ks::GameObject*> up;
        for (DrawCircle* c : engine.scene().FindObjectsOfType<DrawCircle>())
            if (c->gameObject().activeInHierarchy()) up.push_back(&c->gameObject());
        return up;
    }
    AI_Action_Boss5_Dash* dash = nullptr;
};

TEST_F(Boss5DashMark, TheAimIsMarkedUnderTheSoldierUntilTheDash) {
    target->transform().SetPosition({0, -6});
    Step();
    ASSERT_EQ(Rings().size(), 1u) << "no mark while it aims";
    ks::GameObject* ring = Rings()[0];
    EXPECT_EQ(ring->transform().position(), (ks::Vec2{0, -6}));
    target->transform().SetPosition({2, -5});
    Step();
    EXPECT_EQ(ring->transform().position(), (ks::Vec2{2, -5})) << "the mark stayed behind the soldier";
    ASSERT_TRUE(RunUntil([&] { return dash->state == AI_Action_Boss5_Dash::DashState::DASH; }, 1.2f));
    Step();
    EXPECT_TRUE(Rings().empty()) << "the mark outlived the aim";
    // The next aim takes the same ring back from its pool.
    ASSERT_TRUE(RunUntil([&] { return dash->isDoneAction; }, 2.0f));
    brain->ResetBrain();
    Step();
    ASSERT_EQ(Rings().size(), 1u);
    EXPECT_EQ(Rings()[0], ring);
}

}  // namespace
