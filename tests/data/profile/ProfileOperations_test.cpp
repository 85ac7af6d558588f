/*
 * Checks that the profile in memory, the settings store and what listeners hear through
 * EventManager agree after a change. A test may fill the store, calls Start() to load a profile
 * from it, attaches a ListenerOwner to a notification, runs an operation and compares the three.
 * Start() may be called again in the same test; it builds a new manager, event manager and
 * profile, so memory and listeners begin afresh while the store keeps its contents. The store can
 * be made to refuse writes, to show what the profile falls back to.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ProfileFixture.h"

namespace {

using ks::test::ListenerOwner;
using ks::test::ProfileFixture;
using K = USER_DATA_SIMPLE;

class ProfileOperations : public ProfileFixture {};

TEST_F(ProfileOperations, FreshInstallReadsTheStartingProfile) {
    const DataPlayer& p = Start().dataPlayer;
    EXPECT_EQ(p.coin, 1000);
    EXPECT_EQ(p.diamond, 100);
    EXPECT_EQ(p.currentChooseCharacterID, 1);
    EXPECT_TRUE(profile->IsHaveThisCharacter(1));
    EXPECT_TRUE(profile->IsThisItemUnlocked(100));
    EXPECT_EQ(p.arrayItemEquipping[0], 100);
    EXPECT_EQ(p.amountFreeSpinToday, 0);
    EXPECT_EQ(p.dayPlay, 0);
}

TEST_F(ProfileOperations, PreparedStoreLoadsItemsCharactersAndLevelStates) {
    store.SetInt(std::string(PlayerPrefManager::keyFirstTimePlay), 1);
    store.SetInt(PlayerPrefManager::KeyQuantityItem(703), 1);
    store.SetInt(PlayerPrefManager::KeyLevelItem(703, 0), 7);
    store.SetInt(PlayerPrefManager::KeyRankItem(703, 0), 2);
    store.SetInt(PlayerPrefManager::KeyQuantityCharacter(1), 1);
    store.SetInt(PlayerPrefManager::KeyQuantityCharacter(2), 0);
    // A played level is stored as 1, so this 2 must load as not played.
    store.SetInt(PlayerPrefManager::KeyLevelPlayed(0), 2);
    Start();
    const AbsKorvaneItemInventory* shoes = profile->GetItemInventory(703);
    ASSERT_NE(shoes, nullptr);
    EXPECT_EQ(shoes->quantity, 1);
    EXPECT_EQ(shoes->levelOfItem, 7);
    EXPECT_EQ(shoes->rankOfItem, 2);
    EXPECT_FALSE(profile->IsHaveThisCharacter(2));
    EXPECT_FALSE(profile->dataPlayer.listLevelPlayed[0]);
}

struct BaseItemCase {
    const char* name;
    K kind;
    int before;  // stored before the start
    int amount;
    int stored;  // stored after
    int read;    // GetBaseItem after
};

// The clamp rows start 5 short of a limit and move by 10, where plain int addition would overflow,
// which is undefined in C++. The balance row shows that zero is no limit: 30 - 50 is kept as -20.
const BaseItemCase kBaseItemCases[] = {
    {"spending past the balance stores the negative sum", K::COIN, 30, -50, -20, -20},
    {"a grant past the int range clamps", K::DIAMOND, INT_MAX - 5, 10, INT_MAX, INT_MAX},
    {"a spend past the int range clamps", K::KEY_CRATE_NORMAL, INT_MIN + 5, -10, INT_MIN, INT_MIN},
    {"the starter pack is marked by any amount", K::IS_BOUGHT_STARTER_PACK, 0, 0, 1, 0},
    {"play time adds but reads as 0", K::TIME_PLAY_SAVED, 100, 25, 125, 0},
    {"a booster adds", K::BOOSTER_MS, 2, 3, 5, 5},
};

TEST_F(ProfileOperations, UpdateBaseItemStoresTheClampedSumAndGetBaseItemReadsIt) {
    for (const BaseItemCase& c : kBaseItemCases) {
        SCOPED_TRACE(c.name);
        // The store is not cleared between cases. Each case has a kind of its own, so what earlier
        // ones left does not reach it.
        store.SetInt(PlayerPrefManager::KeyDataUserSimple(c.kind), c.before);
        Start();
        ListenerOwner screen;
        std::vector<K> heard;
        std::vector<int> storedWhenHeard;
        events->SendUpdateBaseDataUser.Add(screen, [&](K k) {
            heard.push_back(k);
            storedWhenHeard.push_back(Stored(k));
        });
        profile->UpdateBaseItem(c.kind, c.amount);
        EXPECT_EQ(Stored(c.kind), c.stored);
        EXPECT_EQ(profile->GetBaseItem(c.kind), c.read);
        // Stored before it is announced: a listener reads the new value from the store.
        EXPECT_EQ(heard, std::vector<K>{c.kind});
        EXPECT_EQ(storedWhenHeard, std::vector<int>{c.stored});
    }
    // The mark was set two cases earlier, and the profile has been rebuilt twice since, so it was
    // loaded from the store.
    EXPECT_TRUE(profile->dataPlayer.isBoughtStarterPack);
}

TEST_F(ProfileOperations, UpdateBaseItemOfAKindOutsideTheTableChangesNothing) {
    Start();
    ListenerOwner screen;
    int heard = 0;
    events->SendUpdateBaseDataUser.Add(screen, [&](K) { ++heard; });
    const int writes = store.Writes();
    profile->UpdateBaseItem(K::DAY_PLAY, 4);
    profile->UpdateBaseItem(K::CURRENT_LEVEL, 4);
    EXPECT_EQ(store.Writes(), writes);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(profile->dataPlayer.dayPlay, 0);
    EXPECT_EQ(profile->dataPlayer.currentLevel, 0);
}

TEST_F(ProfileOperations, AListenerThatSpendsAgainLeavesStoreAndMemoryEqual) {
    Start();
    ListenerOwner screen;
    // The first spend goes from 1000 to 900 and is announced; the listener then spends 100 more
    // inside that call, reaching 800. The test for 900 stops the recursion at the second
    // announcement. Were the outer call to write its 900 after announcing, it would undo the inner
    // spend.
    events->SendUpdateBaseDataUser.Add(screen, [&](K k) {
        if (k == K::COIN && profile->dataPlayer.coin == 900) profile->UpdateBaseItem(K::COIN, -100);
    });
    profile->UpdateBaseItem(K::COIN, -100);
    EXPECT_EQ(profile->dataPlayer.coin, 800);
    EXPECT_EQ(Stored(K::COIN), 800);
}

TEST_F(ProfileOperations, ADestroyedScreenIsNotCalled) {
    Start();
    int heard = 0;
    {
        ListenerOwner screen;
        events->SendUpdateAddNewItem.Add(screen, [&](int) { ++heard; });
        screen.Destroy();
    }
    profile->AddNewItem(101, 1, 0);
    EXPECT_EQ(heard, 0);
}

TEST_F(ProfileOperations, AddNewItemSetsQuantityOneAndOverwritesLevelAndRank) {
    Start();
    profile->AddNewItem(104, 12, 3);
    profile->AddNewItem(104, 2, 1);
    const AbsKorvaneItemInventory* gun = profile->GetItemInventory(104);
    ASSERT_NE(gun, nullptr);
    // A repeated add replaces and does not count up: quantity stays 1, and level 12 and rank 3
    // give way to the lower 2 and 1.
    EXPECT_EQ(gun->quantity, 1);
    EXPECT_EQ(gun->levelOfItem, 2);
    EXPECT_EQ(gun->rankOfItem, 1);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyQuantityItem(104)), 1);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyLevelItem(104, 0)), 2);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyRankItem(104, 0)), 1);
}

TEST_F(ProfileOperations, EquipmentSlotsAndTheGunThatIsNeverTakenAway) {
    Start();
    profile->SetSlotEquipment(0, 104);
    profile->SetSlotEquipment(2, 601);
    // Slot 0 falls back to gun 100, the one a fresh profile starts with, while slot 2 is emptied
    // to 0.
    profile->UnEquipItem(0);
    profile->UnEquipItem(2);
    EXPECT_EQ(profile->dataPlayer.arrayItemEquipping[0], 100);
    EXPECT_EQ(profile->dataPlayer.arrayItemEquipping[2], 0);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyItemEquippingID(0)), 100);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyItemEquippingID(2), -1), 0);
}

TEST_F(ProfileOperations, LastLevelReachedNeverGoesDown) {
    Start();
    ListenerOwner screen;
    int heard = 0;
    events->SendUpdateBaseDataUser.Add(screen, [&](K) { ++heard; });
    profile->UpdateLastLevelReached(5);
    profile->UpdateLastLevelReached(3);
    EXPECT_EQ(profile->dataPlayer.lastLevelReached, 5);
    EXPECT_EQ(Stored(K::LAST_LEVEL_REACHED), 5);
    EXPECT_EQ(heard, 1);
}

// A spend and its grant land together; a group the disk refuses leaves memory as the disk has it.
TEST_F(ProfileOperations, SpendAndGrantLandTogetherOrAreReadBack) {
    struct Case {
        const char* name;
        bool commit;
        bool diskFull;
        bool landed;
    };
    const Case cases[] = {
        {"committed", true, false, true},
        {"left without commit", false, false, false},
        {"the disk refuses the group", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Healed before it is emptied, since a store left refusing writes by an earlier case could
        // refuse the reset.
        store.Heal();
        store.DeleteAll();
        Start();
        ListenerOwner screen;
        std::vector<int> coinsHeard;
        events->SendUpdateBaseDataUser.Add(screen,
                                           [&](K) { coinsHeard.push_back(profile->dataPlayer.coin); });
        bool landed = false;
        {
            // The group ends when t is destroyed, so the results are checked after this block.
            // Without a commit, the destructor is what puts memory and store back.
            UserProfileController::Transaction t(*profile);
            profile->UpdateBaseItem(K::COIN, -300);
            profile->AddNewItem(105, 4, 1);
            profile->AddNewCharacter(2);
            EXPECT_TRUE(coinsHeard.empty()) << "nothing is announced before the group ends";
            // The refusal starts after the three operations, so it is Commit that meets it and
            // returns false.
            if (c.diskFull) store.FailFromNextWrite();
            if (c.commit) landed = t.Commit();
        }
        EXPECT_EQ(landed, c.landed);
        const int coins = c.landed ? 700 : 1000;
        EXPECT_EQ(profile->dataPlayer.coin, coins);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyDataUserSimple(K::COIN)), coins);
        EXPECT_EQ(profile->IsThisItemUnlocked(105), c.landed);
        // The inventory entry of an item the player does not own still exists, with level 0, so
        // the pointer can be read in the cases that did not land too.
        EXPECT_EQ(profile->GetItemInventory(105)->levelOfItem, c.landed ? 4 : 0);
        EXPECT_EQ(profile->IsHaveThisCharacter(2), c.landed);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyQuantityCharacter(2)), c.landed ? 1 : 0);
        // A dropped group is announced too, with the old 1000, so a screen can redraw from it.
        EXPECT_EQ(coinsHeard, std::vector<int>{coins}) << "announced once, with what the store holds";
    }
}

// A level or rank the catalogue has no room for still gives the item, at the nearest one, so the
// next start reads what this run showed.
TEST_F(ProfileOperations, AddNewItemKeepsLevelAndRankInsideTheCatalogueRanges) {
    struct Case {
        int level, rank, keptLevel, keptRank;
    };
    // Level is held to 0..40 and rank to 0..4, each on its own: 99 becomes 40 with rank 0
    // untouched, and rank 9 becomes 4 while level 5 stays. One item serves all rows because an add
    // overwrites the last.
    const Case cases[] = {{12, 3, 12, 3}, {-4, 2, 0, 2}, {99, 0, 40, 0}, {5, 9, 5, 4}, {7, -1, 7, 0}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ", " + std::to_string(c.rank));
        profile->AddNewItem(104, c.level, c.rank);
        const AbsKorvaneItemInventory* gun = profile->GetItemInventory(104);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->quantity, 1);
        EXPECT_EQ(gun->levelOfItem, c.keptLevel);
        EXPECT_EQ(gun->rankOfItem, c.keptRank);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyLevelItem(104, 0)), c.keptLevel);
        EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyRankItem(104, 0)), c.keptRank);
        EXPECT_EQ(PlayerPrefManager::GetLevelItemChecked(104, 0), c.keptLevel) << "the next start reads it";
        EXPECT_EQ(PlayerPrefManager::GetRankItemChecked(104, 0), c.keptRank);
    }
}

// The level flags are saved groups too: a flag the disk refused reads back as the store holds it,
// and one that landed is in the store.
TEST_F(ProfileOperations, LevelFlagsThatDoNotReachTheDiskAreReadBack) {
    // Ties a setter to the vector it fills and the key it writes, through member pointers, so one
    // loop can check all three flags.
    struct Case {
        const char* label;
        void (UserProfileController::*set)(int);
        std::vector<bool> DataPlayer::*list;
        std::string (*key)(int);
    };
    const Case cases[] = {
        {"played", &UserProfileController::SetLevelPlayed, &DataPlayer::listLevelPlayed,
         &PlayerPrefManager::KeyLevelPlayed},
        {"won", &UserProfileController::SetLevelWonFirstTime, &DataPlayer::listLevelWon,
         &PlayerPrefManager::KeyLevelWon},
        {"lost", &UserProfileController::SetLevelLostFirstTime, &DataPlayer::listLevelLost,
         &PlayerPrefManager::KeyLevelLost},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ((*profile).*c.set)(1);
        EXPECT_TRUE((profile->dataPlayer.*c.list)[1]);
        EXPECT_EQ(store.GetInt(c.key(1)), 1);
        // Refusal starts after level 1 has landed, so the row shows both outcomes; level 2 is
        // tried next and must read back false.
        store.FailFromNextWrite();
        ((*profile).*c.set)(2);
        EXPECT_FALSE((profile->dataPlayer.*c.list)[2]) << "memory follows the store";
        // Without this, the next row's level 1 would be refused as well.
        store.Heal();
    }
}

TEST_F(ProfileOperations, AnItemWhoseWritesFailIsReadBackWhole) {
    Start();
    store.FailFromNextWrite();
    profile->AddNewItem(502, 9, 2);
    const AbsKorvaneItemInventory* hat = profile->GetItemInventory(502);
    // All three fields fall back together; a quantity of 0 beside a kept level of 9 would not
    // match what the next start reads.
    EXPECT_EQ(hat->quantity, 0);
    EXPECT_EQ(hat->levelOfItem, 0);
    EXPECT_EQ(hat->rankOfItem, 0);
}

TEST_F(ProfileOperations, CharacterLadderAwardsEachStepOnce) {
    Start();
    ListenerOwner screen;
    std::vector<int> awarded;
    events->SendGetNewAchivement.Add(screen, [&](int id) { awarded.push_back(id); });
    profile->AddNewCharacter(2);
    // Character 1 comes with the fresh profile, so 2 is the second. If this repeat counted, the
    // total would be three and 546 would be awarded too early.
    profile->AddNewCharacter(2);  // already owned: no second record
    EXPECT_TRUE(awarded.empty());
    profile->AddNewCharacter(3);
    EXPECT_EQ(awarded, std::vector<int>{546});
    EXPECT_EQ(profile->GetAchivementQuantity(546), 1);
    EXPECT_EQ(store.GetInt(PlayerPrefManager::KeyQuantityAchivement(546)), 1);
    // A fifth character (the ladder walked with 5) awards 547 and skips the 546 already held.
    awarded.clear();
    profile->UpdateAchivementUnite(5);
    EXPECT_EQ(awarded, std::vector<int>{547});
    EXPECT_EQ(profile->GetAchivementQuantity(546), 1);
}

TEST_F(ProfileOperations, WinsLadderFollowsTheWinCount) {
    Start();
    ListenerOwner screen;
    std::vector<int> awarded;
    events->SendGetNewAchivement.Add(screen, [&](int id) { awarded.push_back(id); });
    manager->YouGetNewAchivement(500);
    // The ladder step 523 is announced ahead of 500 itself, so a listener must not rely on hearing
    // the cause first.
    EXPECT_EQ(awarded, (std::vector<int>{523, 500}));
    awarded.clear();
    profile->AddQuantityAchivement(500, 1);
    EXPECT_TRUE(awarded.empty());
    profile->AddQuantityAchivement(500, 1);
    EXPECT_EQ(awarded, std::vector<int>{524});
    EXPECT_EQ(profile->GetAchivementQuantity(523), 1);
}

struct LadderCase {
    const char* name;
    void (UserProfileController::*ladder)(int);
    int total;
    std::vector<int> awarded;
};

TEST_F(ProfileOperations, OfferedLaddersAwardEveryStepReached) {
    const LadderCase cases[] = {
        {"damage", &UserProfileController::UpdateAchivementArrowToTheKnee, 999, {517, 518}},
        {"apples", &UserProfileController::UpdateAchivementFruitSlayer, 9, {}},
        {"birds",
         &UserProfileController::UpdateAchivementGreateHunter,
         800,
         {539, 540, 541, 542, 543, 544, 545}},
        {"chests", &UserProfileController::UpdateAchivementComeBack, 7, {554, 555, 556, 557}},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        Start();
        ListenerOwner screen;
        std::vector<int> awarded;
        events->SendGetNewAchivement.Add(screen, [&](int id) { awarded.push_back(id); });
        (profile.get()->*c.ladder)(c.total);
        (profile.get()->*c.ladder)(c.total);
        // The ladder was walked twice with the same total, so a step given twice would show up
        // twice here. One call can pass several steps: 800 birds awards seven, in rising order,
        // while 9 apples stays below the first.
        EXPECT_EQ(awarded, c.awarded);
    }
}

}  // namespace

namespace {

TEST_F(ProfileOperations, AnInnerTransactionLeftUncommittedDropsTheOuterOne) {
    Start();
    bool landed = true;
    {
        UserProfileController::Transaction outer(*profile);
        profile->UpdateBaseItem(K::COIN, -100);
        {
            UserProfileController::Transaction inner(*profile);
            profile->UpdateBaseItem(K::DIAMOND, 50);
        }
        // The inner group closed without a commit, which dooms the outer one: Commit returns
        // false, the 100 coins come back and the 50 diamonds go, in memory and in the store.
        landed = outer.Commit();
    }
    EXPECT_FALSE(landed);
    EXPECT_EQ(profile->dataPlayer.coin, 1000);
    EXPECT_EQ(profile->dataPlayer.diamond, 100);
    EXPECT_EQ(Stored(K::COIN), 1000);
    EXPECT_EQ(Stored(K::DIAMOND), 100);
}

}  // namespace
