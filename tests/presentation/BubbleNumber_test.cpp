/*
 * Checks the numbers that pop up over a hit: the digits they show, how long they stay, and their
 * return to the pool. Bubbles appear either through damage to the player or straight from the pool
 * with SpawnBubble and ShowNumber. Stepping the level then lets them run out, after which they may
 * be handed out again.
 */
#include "presentation/BubbleNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatTemplates.h"
#include "level/LevelFixture.h"
#include "level/ObjectPoolManager.h"
#include "platform/framework/Health.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The digits a bubble shows, left to right.
std::string Shown(BubbleNumber& b) {
    // Reads each digit from the last character of a sprite's name, so the renderers it meets need
    // a non-empty name, or substr would throw. Passing false leaves out slots that are switched
    // off.
    std::string out;
    for (ks::SpriteRenderer* s : b.gameObject().GetComponentsInChildren<ks::SpriteRenderer>(false))
        out += s->sprite.substr(s->sprite.size() - 1);
    return out;
}

class BubbleNumberTest : public level_test::LevelFixture {
protected:
    BubbleNumberTest() {
        // The templates are registered before the level starts, so they are there for whatever the
        // level builds from them.
        CombatTemplates::Register(engine, resources);
        StartLevel(level_test::Layout(ks::Vec2{0, 0}, {}, std::nullopt, 50.0f));
    }
    // Idle bubbles can remain in the scene, so being found is not enough; shown() decides.
    std::vector<BubbleNumber*> Up() {
        std::vector<BubbleNumber*> up;
        for (BubbleNumber* b : engine.scene().FindObjectsOfType<BubbleNumber>())
            if (b->shown()) up.push_back(b);
        return up;
    }
};

TEST_F(BubbleNumberTest, EveryHitShowsWhatItTookThenGoes) {
    ks::Health* health = Player()->gameObject().GetComponent<ks::Health>();
    ASSERT_NE(health, nullptr);
    // Compares with what Damage returns and not with 27, since the health lost may differ from the
    // damage dealt.
    const int taken = health->Damage(27, nullptr);
    ASSERT_GT(taken, 0);
    std::vector<BubbleNumber*> up = Up();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(Shown(*up[0]), std::to_string(taken));
    EXPECT_GT(up[0]->transform().position().y, Player()->transform().position().y);
    // 30 steps of 0.05 make 1.5 seconds, longer than a bubble stays up.
    for (int i = 0; i < 30; ++i) Step(0.05f);
    EXPECT_TRUE(Up().empty());
}

TEST_F(BubbleNumberTest, ABubbleShownTwiceGoesBackOnce) {
    ObjectPoolManager* pools = gm->objectPoolManager.Get();
    ASSERT_NE(pools, nullptr);
    ks::GameObject* made = pools->SpawnBubble();
    ASSERT_NE(made, nullptr);
    BubbleNumber* bubble = made->GetComponent<BubbleNumber>();
    ASSERT_NE(bubble, nullptr);
    bubble->ShowNumber(5, {0, 0});
    Step(0.05f);
    // The second number arrives while the first is still up, leaving two showings that could each
    // hand the bubble back.
    bubble->ShowNumber(8, {0, 0});
    for (int i = 0; i < 30; ++i) Step(0.05f);
    EXPECT_EQ(pools->bubbleTextPool.New(), made);
    // An empty pool gives null. A bubble returned twice would come out here a second time, and two
    // hits would then share it.
    EXPECT_EQ(pools->bubbleTextPool.New(), nullptr) << "the pool holds the bubble twice";
}

TEST_F(BubbleNumberTest, MoreDigitsThanSlotsShowTheLeadingOnes) {
    ks::GameObject* made = gm->objectPoolManager.Get()->SpawnBubble();
    ASSERT_NE(made, nullptr);
    BubbleNumber* bubble = made->GetComponent<BubbleNumber>();
    struct Case {
        int number;
        const char* shown;
    };
    // The order counts: 40 follows a number that filled all five slots, so the three unused ones
    // have to be switched off again or old digits would trail behind it.
    for (const Case& c : {Case{7, "7"}, Case{1234567, "12345"}, Case{40, "40"}}) {
        bubble->ShowNumber(c.number, {0, 0});
        EXPECT_EQ(Shown(*bubble), c.shown) << c.number;
    }
}

}  // namespace
