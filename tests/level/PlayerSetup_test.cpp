/*
 * Checks the stats a player character gets at level start against values worked out here from the
 * catalogue. The tests write the profile's equipment and the static booster flags first and then
 * call StartLevel, since the character is built in there; afterwards they read the stat record,
 * the health and the movement ability. Further cases cover an empty or unusable gun slot and a
 * start without boosters. Log and analytics sinks catch what is reported on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelFixture.h"
#include "data/catalogue/DataConfig.h"
#include "level/CharacterSetup.h"
#include "monetization/AnalyticHelper.h"
#include "platform/framework/CharacterMovement.h"

namespace level_test {
namespace {

class PlayerSetup : public LevelFixture {
protected:
    // Character 2 with a gun of level 3, rank 1 and one item in every other slot.
    void EquipEverything() {
        DataPlayer& p = data->userProfile->dataPlayer;
        p.currentChooseCharacterID = 2;
        // The slots run gun, hat, shirt, shoes, gloves, glasses, as the lookups in the first test
        // show. The tests below store 0 for an empty slot.
        p.arrayItemEquipping = {104, 501, 602, 700, 802, 901};
        // The inventory is indexed by the position that mapIdWeapon gives for an id, not by the id
        // itself.
        auto& gun = p.listGunInventory[static_cast<size_t>(DataConfig::mapIdWeapon.at(104))];
        gun.quantity = 1;
        gun.levelOfItem = 3;
        gun.rankOfItem = 1;
    }
};

TEST_F(PlayerSetup, StatsRecordFromCharacterAndAllSixSlotsWithEveryBooster) {
    EquipEverything();
    UI_Booster::isChoosesHP = UI_Booster::isChoosesDamage = true;
    UI_Booster::isChoosesArmor = UI_Booster::isChoosesMS = true;
    std::vector<std::string> events;
    AnalyticHelper::SetSink([&](std::string_view e) { events.emplace_back(e); });
    StartLevel(Layout(ks::Vec2{1, 1}));
    // The sink captures a local vector, so it is cleared as soon as the level start has logged its
    // events.
    AnalyticHelper::SetSink({});

    // Character ids count from 1 and the list from 0, so character 2 is at index 1.
    const CharacterShopData& c = shop->listDataPlayerShop[1];
    const WeaponShopData& w = *shop->GetWeapon(104);
    const ShopDataWeaponPerLevel& rank = w.listShopDataGunPerRank[1];
    const auto& hat = shop->listHatShopData[static_cast<size_t>(DataConfig::mapIdHat.at(501))];
    const auto& shirt = shop->listShirtShopData[static_cast<size_t>(DataConfig::mapIdShirt.at(602))];
    const auto& shoes = shop->listShoeShopData[static_cast<size_t>(DataConfig::mapIdShoes.at(700))];
    const auto& gloves = shop->listGloveShopData[static_cast<size_t>(DataConfig::mapIdBackPack.at(802))];
    const auto& glasses = shop->listGlassesShopData[static_cast<size_t>(DataConfig::mapIdGlasses.at(901))];
    // The glove bonus is a percentage of the base health, cut to a whole number before it is
    // added: 105 hp with 10 percent gives 105 + 10 = 115.
    const int health =
        c.hp + static_cast<int>(static_cast<float>(c.hp) * static_cast<float>(gloves.hpBonus) / 100.0f);
    // The shoes are subtracted from the gun's slow-down and may outweigh it: 10 against 15 leaves
    // -5, which turns the walking factor below into 1.05.
    const float msReduce = w.percentMSReduce - static_cast<float>(shoes.percentMSIncrease);

    const CharacterStat* s = CharacterSetup::GetStat(*Player());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pistolState, w.weaponType);
    EXPECT_EQ(s->attackSound, w.nameSoundPlay);
    EXPECT_EQ(s->dieSound, c.dieSound);
    EXPECT_EQ(s->indexBullet, 0);
    EXPECT_EQ(s->indexGun, DataConfig::mapIdWeapon.at(104));
    EXPECT_EQ(s->health, health);
    // The shirt's value is added to the base as points, and the booster's 20 percent then applies
    // to the sum: 10 and 5 give 15 * 1.2 = 18.
    EXPECT_FLOAT_EQ(s->amor,
                    (static_cast<float>(c.armorBase) + static_cast<float>(shirt.amorBonusPercent)) * 1.2f);
    // The record keeps the character's plain speed. Slow-down and booster go into walkSpeed on the
    // movement ability, checked further down.
    EXPECT_FLOAT_EQ(s->moveSpeed, c.movementSpeed);
    EXPECT_FLOAT_EQ(s->hsPercent, static_cast<float>(c.headShotChance));
    EXPECT_FLOAT_EQ(s->percentMSReduce, msReduce);
    EXPECT_EQ(s->percentDamageReduce, hat.percentDamagaReduce);
    // Multiplying before the integer division keeps the precision: 33 gives 3960 / 100 = 39. The
    // damage booster is part of the record, unlike the health booster, which shows up in Health
    // alone.
    EXPECT_EQ(s->gunDamage, w.damagePerLevel[3] * 120 / 100);
    // The character's bonus is a percentage of the gun's own value: 2.0 with 10 percent gives 2.2.
    // Shoot speed follows the same rule.
    EXPECT_FLOAT_EQ(s->reloadSpeed, w.reloadSpeed + w.reloadSpeed * c.reloadSpeed / 100.0f);
    EXPECT_FLOAT_EQ(s->shootSpeed, rank.speedFire + rank.speedFire * c.shootSpeed / 100.0f);
    EXPECT_EQ(s->bulletSpeed, w.bulletSpeed);
    EXPECT_EQ(s->amountOfBullet, rank.amountOfBullet);
    EXPECT_FLOAT_EQ(s->range,
                    rank.range + rank.range * static_cast<float>(glasses.bonusRangePercent) / 100.0f);
    EXPECT_FLOAT_EQ(s->percentAmorPenetration, w.percentAmorPenetrationPerLevel[3]);

    // The health booster adds a fifth, cut to a whole number: 112 gives 112 + 22 = 134. Maximum
    // and current rise together, so the player starts with full health.
    EXPECT_EQ(Player()->health()->maximumHealth, health + health * 20 / 100);
    EXPECT_EQ(Player()->health()->currentHealth, health + health * 20 / 100);
    auto* move = Player()->FindAbility<ks::CharacterMovement>();
    // The slow-down is applied first and the booster on top: speed 5 with a reduction of 10 gives
    // 5 * 0.9 * 1.2 = 5.4.
    EXPECT_FLOAT_EQ(move->walkSpeed, c.movementSpeed * (1.0f - msReduce / 100.0f) * 1.2f);
    // Starting the level uses the boosters up. The flags are static, so left raised they would
    // carry over into the next level.
    EXPECT_FALSE(UI_Booster::isChoosesHP || UI_Booster::isChoosesDamage || UI_Booster::isChoosesArmor ||
                 UI_Booster::isChoosesMS);
    EXPECT_NE(std::find(events.begin(), events.end(), "USE_ALEXA"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "GUN_AK47"), events.end());
    EXPECT_EQ(Player()->transform().position(), (ks::Vec2{1, 1}));
    EXPECT_EQ(Player()->playerID, "Player1");
}

TEST_F(PlayerSetup, NoGunEquippedFightsWithTheStartingGunAndLogsNoGunEvent) {
    data->userProfile->dataPlayer.arrayItemEquipping = {0, 0, 0, 0, 0, 0};
    std::vector<std::string> events;
    AnalyticHelper::SetSink([&](std::string_view e) { events.emplace_back(e); });
    StartLevel(Layout(ks::Vec2{0, 0}));
    AnalyticHelper::SetSink({});
    const WeaponShopData& w = *shop->GetWeapon(100);
    const CharacterStat* s = CharacterSetup::GetStat(*Player());
    EXPECT_EQ(s->gunDamage, w.damagePerLevel[0]);
    EXPECT_FLOAT_EQ(s->range, w.listShopDataGunPerRank[0].range);
    EXPECT_EQ(s->indexGun, 0);
    // The whole list is compared, so a gun event would show as an extra entry and fail the test.
    EXPECT_EQ(events, (std::vector<std::string>{"LEVEL_PLAYED_1", "USE_PETER"}));
}

// Gun-slot ids that name no gun: not in the catalogue, another slot's item, nonsense.
class GunSlotFallback : public PlayerSetup, public ::testing::WithParamInterface<int> {};

TEST_P(GunSlotFallback, StartingGunTakesThePlaceWithOneLogLine) {
    data->userProfile->dataPlayer.arrayItemEquipping = {GetParam(), 0, 0, 0, 0, 0};
    std::vector<std::string> warnings;
    ks::Log::SetSink([&](ks::LogLevel level, std::string_view line) {
        // Other warnings may be logged during the start; filtering on the slot keeps them out of
        // the count of one.
        if (level == ks::LogLevel::Warning && line.find("slot 0") != std::string_view::npos)
            warnings.emplace_back(line);
    });
    StartLevel(Layout(ks::Vec2{0, 0}));
    ks::Log::SetSink({});
    const WeaponShopData& w = *shop->GetWeapon(100);
    const CharacterStat* s = CharacterSetup::GetStat(*Player());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gunDamage, w.damagePerLevel[0]);
    EXPECT_EQ(s->amountOfBullet, w.listShopDataGunPerRank[0].amountOfBullet);
    EXPECT_FLOAT_EQ(s->range, w.listShopDataGunPerRank[0].range);
    EXPECT_GT(s->shootSpeed, 0.0f);
    EXPECT_EQ(s->indexGun, 0);
    EXPECT_EQ(warnings.size(), 1u);
}

// 501 is the hat worn in EquipEverything, so that id does exist, just not as a gun.
INSTANTIATE_TEST_SUITE_P(Ids, GunSlotFallback, ::testing::Values(199, 501, -7));

TEST_F(PlayerSetup, BoostersNotChosenLeaveTheRecordAlone) {
    StartLevel(Layout(ks::Vec2{0, 0}));
    // With an untouched profile the first character and gun 100 are in use, and their catalogue
    // values must arrive without the 20 percent.
    EXPECT_EQ(Player()->health()->maximumHealth, shop->listDataPlayerShop[0].hp);
    EXPECT_EQ(CharacterSetup::GetStat(*Player())->gunDamage, shop->GetWeapon(100)->damagePerLevel[0]);
}

}  // namespace
}  // namespace level_test
