/*
 * Checks how the game manager picks and keeps what the player shoots at. GetAvailableEnemy chooses
 * from listCurrentEnemy by distance and cover, CheckIfEnemyStillAvailable judges a target already
 * held, and TrySetTargetBoxWallShootForPlayer either takes a tapped box at once or parks it in
 * tempTarget for a later frame to adopt. The tests place enemies and blocks by hand, bring physics
 * up to date and then ask.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/CharacterSetup.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"

namespace level_test {
namespace {

// The player at the origin with a range of 5; enemies and walls placed by each test.
class Targeting : public LevelFixture {
protected:
    void SetUp() override {
        StartLevel(Layout(ks::Vec2{0, 0}));
        // The two masks differ in the box layer, because a box is cover against a new target but
        // not against one already held.
        gm->layerMaskAllObstacle =
            ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
        gm->layerMaskObstacleNotCountBox = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
        CharacterSetup::GetStat(*Player())->range = 5.0f;
    }
    // Puts an enemy into the list directly, without a marker. Unlike Block it does not sync
    // physics, so the caller does that once everything is placed.
    ks::Character* Enemy(ks::Vec2 at) {
        ks::InstantiateParams p;
        p.position = at;
        auto* e = engine.Instantiate("Enemy_2", p)->GetComponent<ks::Character>();
        // The size counts towards the reach of a shot, so it has to be measured before the enemy
        // is considered as a target.
        e->RefreshSize();
        gm->listCurrentEnemy.emplace_back(e);
        return e;
    }
    ks::GameObject* Block(ks::Vec2 at, int layer, const char* name = "Block") {
        ks::GameObject* o = engine.scene().CreateObject(name);
        o->layer = layer;
        o->transform().SetPosition(at);
        o->AddComponent<ks::BoxCollider2D>()->SetSize({1, 1});
        physics->SyncTransforms();
        return o;
    }
};

TEST_F(Targeting, EmptyListGivesNoTargetAndNoReticle) {
    EXPECT_EQ(gm->GetAvailableEnemy(), nullptr);
    EXPECT_FALSE(gm->reticleTarget);
}

TEST_F(Targeting, NearestInRangeWinsAndTiesGoToTheEarlierEnemy) {
    // The distances are 4, 3, 3 and 20 against a range of 5. The last is out of reach, and of the
    // two at 3 the one listed earlier wins, although the enemy at 4 stands before both.
    ks::Character* far = Enemy({0, 4});
    ks::Character* tieA = Enemy({3, 0});
    ks::Character* tieB = Enemy({-3, 0});
    Enemy({0, -20});
    physics->SyncTransforms();
    EXPECT_EQ(gm->GetAvailableEnemy(), &tieA->transform());
    EXPECT_EQ(gm->reticleTarget.Get(), &tieA->gameObject());
    (void)far;
    (void)tieB;
}

TEST_F(Targeting, EnemyAtRangePlusItsSizeIsStillACandidate) {
    ks::Character* e = Enemy({0, 0});
    // The edge depends on the enemy's own size, so it is created at the origin, measured and then
    // moved. A further 0.01 is enough to lose it.
    const float edge = 5.0f + e->GetSizeCharacter();
    ASSERT_GT(e->GetSizeCharacter(), 0.0f);
    e->transform().SetPosition({edge, 0});
    physics->SyncTransforms();
    EXPECT_EQ(gm->GetAvailableEnemy(), &e->transform());
    e->transform().SetPosition({edge + 0.01f, 0});
    physics->SyncTransforms();
    EXPECT_EQ(gm->GetAvailableEnemy(), nullptr);
}

TEST_F(Targeting, BoxBlocksANewTargetButNotOneAlreadyHeldAWallBlocksBoth) {
    ks::Character* e = Enemy({0, 4});
    // The box covers y from 1.5 to 2.5, right on the line from the player to the enemy at 4.
    ks::GameObject* box = Block({0, 2}, ks::Layers::Box, "Box");
    EXPECT_EQ(gm->GetAvailableEnemy(), nullptr);
    EXPECT_TRUE(gm->CheckIfEnemyStillAvailable(&e->transform()));
    engine.scene().Destroy(box);
    Block({0, 2}, ks::Layers::Obstacle, "Wall");
    EXPECT_FALSE(gm->CheckIfEnemyStillAvailable(&e->transform()));
}

TEST_F(Targeting, BoxOrWallTargetIsAlwaysKept) {
    ks::GameObject* box = Block({0, 40}, ks::Layers::Box, "Box");
    // At 40 the box is far beyond the range of 5, so distance plays no part in keeping it.
    EXPECT_TRUE(gm->CheckIfEnemyStillAvailable(&box->transform()));
}

TEST_F(Targeting, TappedBoxAtRangePlusHalfIsTakenAtOnceBeyondItWaits) {
    // The limit is the range plus 0.5, which puts the near face of a box of width 1 exactly at 5.
    // A centre at 5.5 still passes and one at 5.6 does not.
    ks::GameObject* near = Block({5.5f, 0}, ks::Layers::Box, "Near");
    gm->TrySetTargetBoxWallShootForPlayer(&near->transform());
    EXPECT_EQ(Player()->target.Get(), near);
    EXPECT_FALSE(gm->tempTarget);

    ks::GameObject* far = Block({0, 5.6f}, ks::Layers::Box, "Far");
    gm->TrySetTargetBoxWallShootForPlayer(&far->transform());
    EXPECT_EQ(gm->tempTarget.Get(), far);
    // A waiting box does not push out the current target, though the reticle already marks the new
    // one.
    EXPECT_EQ(Player()->target.Get(), near);
    EXPECT_EQ(gm->reticleTarget.Get(), far);
}

TEST_F(Targeting, TappedBoxIsTakenAtOnceOnlyWhenAShotFitsPastTheCover) {
    // A wall whose corner the line to the box passes by less than a shot's half-width: every shot
    // would strike the wall, so the box must wait as pending while the player walks round.
    struct Case {
        const char* what;
        ks::Vec2 wall;
        bool atOnce;
    };
    // The box is about 2.7 away, well in range, so cover alone decides. In the grazing case the
    // wall's corner is at x = -0.42, y = -1.07, and at that height the line runs at x = -0.38, a
    // gap of about 0.04.
    const Case cases[] = {
        {"clear line", {-3.0f, -0.57f}, true},
        {"line grazing the wall's corner", {-0.92f, -0.57f}, false},
        {"wall across the line", {-0.7f, -1.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ks::GameObject* wall = Block(c.wall, ks::Layers::Obstacle, "Wall");
        ks::GameObject* box = Block({-0.92f, -2.57f}, ks::Layers::Box, "Box");
        gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
        // The box ends up in exactly one of the two places: held as the target or pending.
        EXPECT_EQ(Player()->target.Get() == box, c.atOnce);
        EXPECT_EQ(gm->tempTarget.Get() == box, !c.atOnce);
        // Each case has to begin with nothing held or pending, and the frame at the end clears the
        // old blocks before new ones are placed.
        Player()->target = nullptr;
        gm->tempTarget.Reset();
        engine.scene().Destroy(wall);
        engine.scene().Destroy(box);
        Step();
    }
}

TEST_F(Targeting, PendingBoxIsAdoptedOnceInRangeAndThenForgotten) {
    ks::GameObject* box = Block({0, 8}, ks::Layers::Box, "Box");
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    Run(0.3f);
    EXPECT_EQ(gm->tempTarget.Get(), box);
    // From y = 3 the box at 8 is 5 away, inside the limit of 5.5; from the origin it was not.
    MovePlayer({0, 3});
    physics->SyncTransforms();
    Run(0.3f);
    EXPECT_EQ(Player()->target.Get(), box);
    EXPECT_FALSE(gm->tempTarget);
}

TEST_F(Targeting, PendingBoxThatIsAlreadyTheTargetIsForgotten) {
    ks::GameObject* box = Block({0, 8}, ks::Layers::Box, "Box");
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    // The target is set directly while the box is still pending, so nothing is left to adopt and
    // the pending entry just has to be cleared.
    Player()->target = box;
    MovePlayer({0, 3});
    physics->SyncTransforms();
    Run(0.3f);
    EXPECT_FALSE(gm->tempTarget);
}

TEST_F(Targeting, PendingBoxReturnedToItsPoolIsDroppedAndNeverTaken) {
    ks::GameObject* box = Block({0, 8}, ks::Layers::Box, "Box");
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    box->SetActive(false);  // destroyed or dropped: back in the box pool, inactive
    Step();
    EXPECT_FALSE(gm->tempTarget);
    box->SetActive(true);  // the pool hands it out again elsewhere
    // The box is active again and now 5 away, so it would be adopted here if the pending entry had
    // survived.
    MovePlayer({0, 3});
    physics->SyncTransforms();
    Run(0.3f);
    EXPECT_NE(Player()->target.Get(), box);
}

TEST_F(Targeting, NoTapIsTakenWhilePausedOrAfterTheEnd) {
    // At distance 1 with a clear line the box would be taken at once, so the flags are what stops
    // it. Paused is lifted before the second tap, which tests each flag by itself.
    ks::GameObject* box = Block({1, 0}, ks::Layers::Box, "Box");
    gm->Paused = true;
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    gm->Paused = false;
    gm->isGameOver = true;
    gm->TrySetTargetBoxWallShootForPlayer(&box->transform());
    EXPECT_FALSE(Player()->target);
    EXPECT_FALSE(gm->tempTarget);
}

}  // namespace
}  // namespace level_test
