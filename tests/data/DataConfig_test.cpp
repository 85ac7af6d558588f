/*
 * Pins down how item ids map to types, list positions and catalogue entries, and what happens when
 * an id, level or rank is out of range. The first tests need only DataConfig's fixed rules, while
 * the look-up tests share one catalogue loaded from the real assets. Unknown ids give nothing,
 * whereas a bad level or rank falls back to the first entry and logs a line.
 */
#include "data/catalogue/DataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue/CatalogueLoader.h"
#include "data/profile/StringHelper.h"
#include "platform/core/Log.h"

namespace {

TEST(DataConfigTest, ItemTypeOfIds) {
    struct Case {
        int id;
        INDEX_TYPE_ITEM type;
    };
    // Ids that fit no other type come out as HAT, even 0 and -5, so a type does not prove that the
    // item exists. Id 116 is the last gun and 117 already falls through.
    const Case cases[] = {
        {100, INDEX_TYPE_ITEM::GUN},       {114, INDEX_TYPE_ITEM::GUN},      {116, INDEX_TYPE_ITEM::GUN},
        {117, INDEX_TYPE_ITEM::HAT},       {0, INDEX_TYPE_ITEM::HAT},        {560, INDEX_TYPE_ITEM::HAT},
        {503, INDEX_TYPE_ITEM::HAT},       {603, INDEX_TYPE_ITEM::SHIRT},    {700, INDEX_TYPE_ITEM::SHOES},
        {800, INDEX_TYPE_ITEM::BACK_PACK}, {903, INDEX_TYPE_ITEM::GLASSESS}, {-5, INDEX_TYPE_ITEM::HAT},
    };
    for (const auto& c : cases) EXPECT_EQ(DataConfig::GetItemType(c.id), c.type) << "id " << c.id;
}

TEST(DataConfigTest, RanksHaveMaxLevelNameAndColour) {
    struct Rank {
        int maxLevel;
        const char* name;
        const char* colour;
    };
    const Rank ranks[] = {{20, "Common", "838383"},
                          {25, "Great", "61DB0C"},
                          {30, "Rare", "0BC1DE"},
                          {35, "Legend", "D82FF0"},
                          {40, "Royal", "FBEF30"}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(DataConfig::GetMaxLevel(r), ranks[r].maxLevel);
        EXPECT_EQ(StringHelper::NAME_RANK[r], ranks[r].name);
        EXPECT_EQ(DataConfig::GetRankColor(r), ranks[r].colour);
    }
    // Ranks count from zero, so this is the top one; its cap and the overall level limit have to
    // change together.
    EXPECT_EQ(DataConfig::GetMaxLevel(DataConfig::MAX_RANK_ITEM - 1), DataConfig::MAX_LEVEL_ITEM);
}

TEST(DataConfigTest, ItemIndexIsNoneForIdsOutsideEveryMap) {
    EXPECT_EQ(DataConfig::GetItemIndex(100), 0);
    // The position is within the item's own list: 703 is the fourth shoe. An optional tells
    // position 0 from no position.
    EXPECT_EQ(DataConfig::GetItemIndex(703), 3);
    for (int id : {0, 117, 504, 560, 99, 1000, -1})
        EXPECT_FALSE(DataConfig::GetItemIndex(id).has_value()) << id;
}

// The real catalogue, loaded once for the look-up tests.
class CatalogueLookupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ContentReport report;
        ASSERT_TRUE(CatalogueLoader::Load(std::string(KS_SOURCE_DIR) + "/assets/catalogue", shop_, report))
            << report.ToText();
    }
    static DataShopController shop_;
};
// The tests share this object, so none of them may change it.
DataShopController CatalogueLookupTest::shop_;

TEST_F(CatalogueLookupTest, ItemShopDataIsTheEntryAtTheMappedIndex) {
    // Addresses are compared, so the look-up must hand out the catalogue's own entry and not a
    // copy.
    EXPECT_EQ(shop_.GetItemShopData(703), &shop_.listShoeShopData[3]);
    EXPECT_EQ(shop_.GetItemShopData(100), &shop_.listWeaponShopData[0]);
    EXPECT_EQ(shop_.GetItemShopData(802), &shop_.listGloveShopData[2]);
    EXPECT_EQ(shop_.GetItemShopData(500), &shop_.listHatShopData[0]);
}

TEST_F(CatalogueLookupTest, UnknownIdsGiveNoneInsteadOfIndexingOutOfRange) {
    // These classify as HAT but the hat map does not hold them.
    for (int id : {0, 117, 560, 504, -1, 1000}) EXPECT_EQ(shop_.GetItemShopData(id), nullptr) << id;
    EXPECT_EQ(shop_.GetWeapon(117), nullptr);
    EXPECT_EQ(shop_.GetCharacter(0), nullptr);
    EXPECT_EQ(shop_.GetCharacter(4), nullptr);
    EXPECT_EQ(shop_.GetEnemy(1029), nullptr);
    EXPECT_EQ(shop_.GetAchivement(561), nullptr);
    EXPECT_EQ(shop_.GetBoss(5), nullptr);
    EXPECT_EQ(shop_.GetBoss(-1), nullptr);
    // Stages count from zero, so the count itself is the first invalid index.
    EXPECT_EQ(shop_.GetStage(shop_.GetStageCount()), nullptr);
}

TEST_F(CatalogueLookupTest, CorruptLevelOrRankFallsBackToTheFirstEntryWithOneLogLine) {
    std::vector<std::string> lines;
    ks::Log::SetQuiet(true);
    // The sink holds a reference to the local list, so it must be removed before the test returns.
    // That is why nothing asserts until then.
    ks::Log::SetSink([&](ks::LogLevel, std::string_view m) { lines.emplace_back(m); });
    const WeaponShopData& gun = *shop_.GetWeapon(104);
    // Level 40 is the gun's last, so 41 is one too far.
    EXPECT_EQ(gun.GetDamage(41), gun.damagePerLevel[0]);
    EXPECT_EQ(gun.GetPerRank(-3).range, gun.listShopDataGunPerRank[0].range);
    const ShopDataEnemy& enemy = *shop_.GetEnemy(1004);
    EXPECT_EQ(enemy.GetHP(enemy.GetLevelCount()), enemy.perLevelHP[0]);
    // A valid level must not log, which keeps the total at three lines.
    EXPECT_EQ(gun.GetDamage(40), gun.damagePerLevel[40]);
    ks::Log::SetSink({});
    ks::Log::SetQuiet(false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("gun 104"), std::string::npos);
    EXPECT_NE(lines[2].find("enemy 1004"), std::string::npos);
}

}  // namespace
