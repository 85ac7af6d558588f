/*
 * Checks the rules behind the equipment screen: stat changes, item rows, texts, buying, equipping
 * and fusing. The first two groups need only a hand-made catalogue, since their functions work on
 * the shop data alone. The others use a lobby fixture with a full catalogue and profile, and
 * compare the profile with the stored preferences after a change, because both have to agree.
 * Table-driven cases that alter the profile build a new fixture each, so one case cannot affect
 * the next.
 */
#include "ui/equipment/EquipmentRules.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/catalogue/DataShopController.h"
#include "data/profile/PlayerPrefManager.h"
#include "ui/equipment/ItemFusion.h"
#include "ui/lobby/LobbyFixture.h"

namespace {

// A catalogue made for the case: guns 100 (20 damage) and 101 (15 damage), hat 501 at 10 %.
DataShopController SmallShop() {
    DataShopController shop;
    for (int i = 0; i < 2; ++i) {
        WeaponShopData gun;
        gun.id = 100 + i;
        gun.nameItem = "Gun" + std::to_string(i);
        gun.damagePerLevel = {i == 0 ? 20 : 15};
        gun.listShopDataGunPerRank = {{12, 5.0f, 0.5f}};
        gun.isTradeable = true;
        shop.listWeaponShopData.push_back(gun);
    }
    for (int i = 0; i < 2; ++i) {
        ShopDataHat hat;
        hat.id = 500 + i;
        hat.nameItem = "Hat" + std::to_string(i);
        // Gives 5 % for hat 500 and 10 % for hat 501, so swapping one for the other changes the
        // stat by 5.
        hat.percentDamagaReduce = 5 * (i + 1);
        shop.listHatShopData.push_back(hat);
    }
    return shop;
}

int Key(int id) {
    // Reads the trial key straight from the settings store, with 0 for a key that is not there. A
    // current store must be set, as the instance is used without a check.
    return ks::Settings::Instance()->GetInt(PlayerPrefManager::KeyTryAmountItem(id), 0);
}

}  // namespace

TEST(EquipmentStatChange, EmptySlotsAndDropsShowTheirChange) {
    const DataShopController shop = SmallShop();
    using S = EquipmentRules::StatChange;
    // An old id of 0 means an empty slot and counts as a stat of 0, so hat 501 gives a change of
    // 10 - 0 = 10. The amount carries no sign: going from 20 to 15 damage is 5 with the first flag
    // false, followed by the new value 15.
    const struct {
        const char* name;
        int slot, oldId, newId;
        S expected;
    } cases[] = {
        {"an empty hat slot, equipping 10 %", 1, 0, 501, {true, 1, 10, 10, true}},
        {"a gun from 20 to 15 damage", 0, 100, 101, {false, 0, 5, 15, false}},
        {"a gun from 15 to 20 damage", 0, 101, 100, {true, 0, 5, 20, false}},
        {"a hat for a hat", 1, 500, 501, {true, 1, 5, 10, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto change = EquipmentRules::GetStatChange(shop, c.slot, c.oldId, c.newId);
        ASSERT_TRUE(change.has_value());
        EXPECT_EQ(*change, c.expected);
    }
    // An id the catalogue does not know gives no result at all, not a change of zero.
    EXPECT_FALSE(EquipmentRules::GetStatChange(shop, 1, 0, 4242).has_value());
}

TEST(EquipmentRows, AtMostEightTradeableGunsInCatalogueOrder) {
    DataShopController shop;
    for (int i = 0; i < 12; ++i) {
        WeaponShopData gun;
        gun.id = 100 + i;
        // Nine tradeable guns with a non-tradeable one among them.
        gun.isTradeable = i != 3 && i < 10;
        shop.listWeaponShopData.push_back(gun);
    }
    const auto rows = EquipmentRules::GetRowItems(shop, 0);
    std::vector<int> ids;
    for (const AbsItemShopData* r : rows) ids.push_back(r->id);
    // Gun 103 is skipped as not tradeable, and 109, the ninth tradeable one, falls to the limit of
    // eight.
    EXPECT_EQ(ids, (std::vector<int>{100, 101, 102, 104, 105, 106, 107, 108}));
    // A slot number without a row gives an empty list.
    EXPECT_TRUE(EquipmentRules::GetRowItems(shop, 9).empty());
}

TEST(EquipmentText, DescriptionsAndTheLevelLineExactly) {
    LobbyFixture f;
    const DataShopController& shop = *f.data->dataShop;
    EXPECT_EQ(EquipmentRules::GetDescription(shop, 501),
              "<size=120%>Construct Hat\n<#98F2FF><size=80%>Damage Reduce</color> + 10%");
    EXPECT_EQ(EquipmentRules::GetDescription(shop, 100),
              "<size=120%>UPS\n<#98F2FF><size=80%>Damage : 10\nRange : 5\nShoot Interval : 0.5</color>");
    // The level limit depends on the rank: 20 at rank 0, 25 at rank 1 and 30 at rank 2. Rank 9
    // therefore takes both the colour and the limit of rank 0, while level 99 shows as 0 but keeps
    // its valid rank 1.
    const struct {
        int level, rank;
        const char* expected;
    } lines[] = {
        {3, 0, "<#838383>Helmet</color>\nLevel : 3/20"},
        {3, 2, "<#0BC1DE>Helmet</color>\nLevel : 3/30"},
        // A stored rank or level the tables do not reach reads as 0, never as an index.
        {3, 9, "<#838383>Helmet</color>\nLevel : 3/20"},
        {99, 1, "<#61DB0C>Helmet</color>\nLevel : 0/25"},
    };
    for (const auto& l : lines)
        EXPECT_EQ(EquipmentRules::GetNameAndLevel(shop, 502, l.level, l.rank), l.expected);
    // A gun's stats at a corrupt level and rank fall back instead of reading past the tables.
    EXPECT_EQ(EquipmentRules::GetDescription(shop, 100, 500, -3), EquipmentRules::GetDescription(shop, 100));
}

TEST(EquipmentBuying, PaysOnceForWhatIsNotHeld) {
    // Hat 500 costs 500 coins, so 499 and 500 test both sides of the limit.
    const struct {
        const char* name;
        int coins;
        bool heldBefore;
        EquipmentRules::BuyOutcome outcome;
        int coinsAfter;
    } cases[] = {
        {"short", 499, false, EquipmentRules::BuyOutcome::NotEnoughCoins, 499},
        {"exact", 500, false, EquipmentRules::BuyOutcome::Bought, 0},
        {"already held", 5000, true, EquipmentRules::BuyOutcome::AlreadyHeld, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyFixture f;
        UserProfileController& p = f.profile();
        if (c.heldBefore) p.AddNewItem(500, 7, 2);
        // UpdateBaseItem adds to the balance, so passing the difference sets it to exactly the
        // case's coins, whatever the profile started with.
        p.UpdateBaseItem(USER_DATA_SIMPLE::COIN, c.coins - p.GetBaseItem(USER_DATA_SIMPLE::COIN));
        EXPECT_EQ(EquipmentRules::Buy(p, *f.data->dataShop, 500), c.outcome);
        EXPECT_EQ(p.GetBaseItem(USER_DATA_SIMPLE::COIN), c.coinsAfter);
        const AbsKorvaneItemInventory* hat = p.GetItemInventory(500);
        // An item that was never bought still has a record, with quantity 0, so holding is judged
        // by the quantity and not by a null pointer.
        ASSERT_NE(hat, nullptr);
        EXPECT_EQ(hat->quantity, c.outcome == EquipmentRules::BuyOutcome::NotEnoughCoins ? 0 : 1);
        // A second buy keeps the level and rank the item had.
        EXPECT_EQ(hat->levelOfItem, c.heldBefore ? 7 : 0);
        EXPECT_EQ(hat->rankOfItem, c.heldBefore ? 2 : 0);
        EXPECT_EQ(PlayerPrefManager::GetQuantityItem(500), hat->quantity);
    }
}

TEST(EquipmentEquipping, OnlyWhatIsOwnedOrOnTrial) {
    LobbyFixture f;
    UserProfileController& p = f.profile();
    EXPECT_FALSE(EquipmentRules::Equip(p, 501));
    // A refused item must leave the slot as it was, here empty.
    EXPECT_EQ(p.dataPlayer.arrayItemEquipping[1], 0);
    // The trial key alone makes the hat equippable; it is never added to the inventory.
    EquipmentRules::SetTrialKey(501, 1);
    EXPECT_TRUE(EquipmentRules::Equip(p, 501));
    EXPECT_EQ(p.dataPlayer.arrayItemEquipping[1], 501);
    EXPECT_FALSE(EquipmentRules::Equip(p, 4242));
    // The badge counts held items only: the trial hat is not one.
    EXPECT_EQ(EquipmentRules::CountHeld(p, 1), 0);
    p.AddNewItem(500, 0, 0);
    EXPECT_EQ(EquipmentRules::CountHeld(p, 1), 1);
}

TEST(EquipmentFusion, TheMergeRule) {
    using C = ItemFusion::Check;
    const struct {
        const char* name;
        std::array<Int2, 3> chosen;
        C expected;
    } cases[] = {
        {"three hats of rank 0", {Int2{500, 0}, Int2{501, 0}, Int2{502, 0}}, C::Ok},
        {"two chosen", {Int2{500, 0}, Int2{501, 0}, Int2::zero}, C::SlotEmpty},
        {"one item twice", {Int2{500, 0}, Int2{500, 0}, Int2{502, 0}}, C::SameItem},
        {"an item not held", {Int2{500, 0}, Int2{501, 0}, Int2{503, 0}}, C::NotHeld},
        {"a shirt among hats", {Int2{500, 0}, Int2{501, 0}, Int2{600, 0}}, C::MixedTypes},
        {"shoes among hats", {Int2{500, 0}, Int2{501, 0}, Int2{700, 0}}, C::MixedTypes},
        {"an equipped hat", {Int2{500, 0}, Int2{501, 0}, Int2{502, 0}}, C::Equipped},
        {"ranks differ", {Int2{800, 0}, Int2{801, 0}, Int2{802, 0}}, C::MixedRanks},
        {"the top rank", {Int2{900, 0}, Int2{901, 0}, Int2{902, 0}}, C::TopRank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LobbyFixture f;
        UserProfileController& p = f.profile();
        // Level 4 is there to be lost: the checks after a fusion can then tell a level set back to
        // 0 from one never raised. Hat 503 is left out on purpose, for the case of an item not
        // held.
        for (int id : {500, 501, 502, 600, 700}) p.AddNewItem(id, 4, 0);
        p.AddNewItem(800, 0, 1);
        p.AddNewItem(801, 0, 1);
        p.AddNewItem(802, 0, 2);
        for (int id : {900, 901, 902}) p.AddNewItem(id, 0, 4);
        if (c.expected == C::Equipped) p.SetSlotEquipment(1, 502);
        // Puts a trial key on a hat that will be consumed, so the check for a key of 0 afterwards
        // shows that fusion cleared it.
        EquipmentRules::SetTrialKey(501, 1);
        EXPECT_EQ(ItemFusion::CanCombine(p, c.chosen), c.expected);
        // Combine is called for refused choices too: it must apply the same rule itself, return
        // nothing and leave hat 500 at rank 0 and still held.
        const auto result = ItemFusion::Combine(p, c.chosen);
        ASSERT_EQ(result.has_value(), c.expected == C::Ok);
        if (!result) {
            EXPECT_EQ(p.GetItemInventory(500)->rankOfItem, 0);
            EXPECT_EQ(p.GetItemInventory(500)->quantity, 1);
            continue;
        }
        // The first chosen item survives: hat 500 goes from rank 0 to 1 and its level drops to 0,
        // while the other two are used up.
        EXPECT_EQ(*result, (Int2{500, 0}));
        EXPECT_EQ(p.GetItemInventory(500)->rankOfItem, 1);
        EXPECT_EQ(p.GetItemInventory(500)->levelOfItem, 0);
        for (int gone : {501, 502}) {
            const AbsKorvaneItemInventory* r = p.GetItemInventory(gone);
            EXPECT_EQ(r->quantity + r->levelOfItem + r->rankOfItem, 0) << gone;
            EXPECT_EQ(PlayerPrefManager::GetQuantityItem(gone), 0);
            EXPECT_EQ(Key(gone), 0);
        }
        // The new rank must also be in the stored preferences, not only in the profile's record.
        EXPECT_EQ(PlayerPrefManager::GetRankItem(500, 0), 1);
    }
}
