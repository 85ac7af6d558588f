#include "ai/EnemyAlertMark.h"

#include <gtest/gtest.h>

#include "AIFixture.h"
#include "level/EnemyBrain.h"
#include "level/ObjectPoolManager.h"

namespace ai_test {
namespace {

class EnemyAlertMarkTest : public AIFixture {
protected:
    EnemyAlertMarkTest() {
        engine.templates().Register(resources.Warning, [](ks::GameObject&) {});
    }
};

// Each enemy holds one mark of its own, hidden until it is alert; put away, it gives the mark back
// once, and a fresh enable takes one again.
TEST_F(EnemyAlertMarkTest, EachEnemyHoldsOneMarkAndGivesItBackOnce) {
    const auto enemies = StartWithEnemies({0, 0}, {{20, 20}, {-20, 20}});
    ASSERT_EQ(enemies.size(), 2u);
    auto* a = enemies[0]->gameObject().GetComponent<EnemyAlertMark>();
    auto* b = enemies[1]->gameObject().GetComponent<EnemyAlertMark>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ks::GameObject* markA = a->GetMark();
    ASSERT_NE(markA, nullptr);
    EXPECT_NE(markA, b->GetMark());
    EXPECT_EQ(enemies[0]->gameObject().GetComponent<EnemyBrain>()->alertMark.Get(), markA);
    EXPECT_FALSE(markA->activeSelf());

    ObjectPoolManager& pools = *gm->objectPoolManager;
    const int stored = pools.warning.Count();
    a->SetEnabled(false);
    a->SetEnabled(false);
    EXPECT_EQ(pools.warning.Count(), stored + 1);
    EXPECT_EQ(enemies[0]->gameObject().GetComponent<EnemyBrain>()->alertMark.Get(), nullptr);
    a->SetEnabled(true);
    EXPECT_EQ(a->GetMark(), markA);
    EXPECT_EQ(pools.warning.Count(), stored);
}

}  // namespace
}  // namespace ai_test
