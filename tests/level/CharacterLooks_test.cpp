/*
 * Checks which skeleton CharacterLooks picks for enemies, players and bosses. The enemy cases use
 * the real catalogue, loaded once and shared by the parameterised tests, so a change to a listed
 * entry in the catalogue can fail them as well as a change to the code.
 */
#include "level/CharacterLooks.h"

#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/DataShopController.h"

namespace {

struct EnemyCase {
    int index;
    const char* skeleton;
};

// The catalogue is static because SetUpTestSuite runs once, before the first case and without a
// fixture object; the cases only read it.
class EnemyLook : public ::testing::TestWithParam<EnemyCase> {
protected:
    static void SetUpTestSuite() {
        ContentReport report;
        ASSERT_TRUE(CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", shop, report));
    }
    static DataShopController shop;
};

DataShopController EnemyLook::shop;

TEST_P(EnemyLook, CatalogueEnemyIsDrawnAsItsKind) {
    EXPECT_EQ(CharacterLooks::Enemy(&shop, GetParam().index).skeleton, GetParam().skeleton);
}

// One enemy of each family in the catalogue: what it is and what it carries decide its body.
INSTANTIATE_TEST_SUITE_P(Catalogue, EnemyLook,
                         ::testing::Values(EnemyCase{0, "enemy_sniper"}, EnemyCase{8, "enemy_sniper"},
                                           EnemyCase{2, "enemy_soldier"}, EnemyCase{4, "enemy_heavy"},
                                           EnemyCase{7, "enemy_heavy"}, EnemyCase{9, "enemy_soldier"},
                                           EnemyCase{13, "enemy_ninja"}, EnemyCase{16, "enemy_ninja"},
                                           EnemyCase{20, "enemy_ninja"}, EnemyCase{21, "enemy_rocket"},
                                           EnemyCase{22, "enemy_heavy"}, EnemyCase{27, "enemy_soldier"}));

// A null catalogue, an index past the end of an empty one and a negative index all have to give
// the fallback body.
TEST(CharacterLooks, EnemyWithoutCatalogueEntryIsAPlainSoldier) {
    DataShopController empty;
    EXPECT_EQ(CharacterLooks::Enemy(nullptr, 3).skeleton, "enemy_soldier");
    EXPECT_EQ(CharacterLooks::Enemy(&empty, 3).skeleton, "enemy_soldier");
    EXPECT_EQ(CharacterLooks::Enemy(&empty, -1).skeleton, "enemy_soldier");
}

// Indices start at 0 and skeleton names at 1, so player 2 is drawn as "player_3" and boss 4 as
// "boss_5".
TEST(CharacterLooks, SoldiersAndBossesAreNumberedFromOne) {
    EXPECT_EQ(CharacterLooks::Player(0).skeleton, "player_1");
    EXPECT_EQ(CharacterLooks::Player(2).skeleton, "player_3");
    EXPECT_EQ(CharacterLooks::Boss(4).skeleton, "boss_5");
    EXPECT_EQ(CharacterLooks::Boss(0).skin, "normal");
}

}  // namespace
