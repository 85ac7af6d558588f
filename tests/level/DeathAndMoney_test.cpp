// What a death leaves: a corpse where the character fell, and an enemy's money flying to the soldier.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "combat/DieObject.h"
#include "combat/HazardTemplates.h"
#include "combat/ItemDrop.h"
#include "platform/render/WorldText.h"

namespace level_test {
namespace {

// The base fixture is built first, so engine and resources exist when the hazard templates are
// registered, and that happens before a test body can start a level.
class DeathAndMoney : public LevelFixture {
protected:
    DeathAndMoney() { HazardTemplates::Register(engine, resources); }

    // Corpses shown now.
    std::vector<DieObject*> Corpses() { return engine.scene().FindObjectsOfType<DieObject>(false); }
};

TEST_F(DeathAndMoney, KilledEnemyLeavesACorpseAndMoneyThatFliesToTheSoldier) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 3}}));
    Run(0.5f);
    ASSERT_FALSE(gm->listCurrentEnemy.empty());
    ks::Character* enemy = gm->listCurrentEnemy.front().Get();
    // The enemy is moved off its marker at (0, 3), so the position check below shows that the
    // corpse takes the place of death and not the spawn point.
    enemy->transform().SetPosition({2.0f, 3.0f});
    const int before = gm->tempMoney;
    KillFirstEnemy();
    const std::vector<DieObject*> corpses = Corpses();
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(corpses[0]->index, GameManager::kCorpseEnemy);
    EXPECT_EQ(corpses[0]->transform().position(), (ks::Vec2{2.0f, 3.0f}));
    EXPECT_GT(gm->tempMoney, before);
    ASSERT_EQ(gm->listItemDrop.size(), 1u);
    ItemDrop* drop = gm->listItemDrop[0].Get();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->transformGoal.Get(), &Player()->gameObject());
    // The label must show this kill's gain alone: 10 before and 15 after reads "+5". A missing
    // label gives an empty string, which cannot match.
    EXPECT_EQ(drop->txtAmount ? drop->txtAmount->text : "", "+" + std::to_string(gm->tempMoney - before));
    // The hop (1 s), then about 3.6 units at 10 a second.
    Run(2.0f);
    EXPECT_FALSE(gm->listItemDrop[0]);
}

TEST_F(DeathAndMoney, FallenSoldierLeavesItsOwnCorpse) {
    // The soldier starts away from the origin, so a corpse left at a default position would fail.
    // The enemy marker is 49 units up, well out of the way.
    StartLevel(Layout(ks::Vec2{1, 1}, std::vector<ks::Vec2>{{0, 50}}));
    Player()->health()->Kill();
    const std::vector<DieObject*> corpses = Corpses();
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(corpses[0]->index, GameManager::kCorpsePlayer);
    EXPECT_EQ(corpses[0]->transform().position(), (ks::Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace level_test
