#include <gtest/gtest.h>

#include "AIFixture.h"
#include "ai/AIActionCallTroop.h"
#include "ai/AIDecisionGetHit.h"
#include "ai/EnemySight.h"
#include "combat/CharacterRotation2D.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "level/EnemyBrain.h"
#include "platform/framework/CharacterHandleWeapon.h"
#include "platform/framework/Health.h"

namespace ai_test {
namespace {

TEST(HitTurnSpeed, FollowsTheDelayAndNeverDropsToZero) {
    struct Row {
        float delay, speed;
    };
    for (Row r : {Row{0.5f, 4.5f}, Row{4.5f, 0.5f}, Row{5.0f, 1.0f}, Row{6.0f, 1.0f}})
        EXPECT_FLOAT_EQ(AIDecisionGetHit::HitTurnSpeed(r.delay), r.speed) << "delay " << r.delay;
}

class EnemyReactions : public AIFixture {};

// The alert's state change: shooting and chasing brains stay; others shoot when they see the player
// (or are snipers) and chase otherwise.
TEST_F(EnemyReactions, StateChangeTable) {
    struct Row {
        const char* state;
        bool sees;
        bool sniper;
        const char* expected;
    };
    const Row rows[] = {
        {"Walk", true, false, "Shoot"},   {"Walk", false, false, "Chase"},   {"Walk", false, true, "Shoot"},
        {"Search", true, false, "Shoot"}, {"Return", false, false, "Chase"}, {"Shoot", false, false, "Shoot"},
        {"Chase", true, false, "Chase"},  {"Chase", true, true, "Chase"},
    };
    auto enemies = StartWithEnemies({0, 0}, {{3, 0}});
    ks::Character* e = enemies.at(0);
    ks::GameObject* wall = Wall({1.5f, 0.0f}, {0.4f, 4.0f});
    BrainOf(e).SetBrainActive(false);
    for (const Row& r : rows) {
        wall->SetActive(!r.sees);
        e->gameObject().name = r.sniper ? "AI_SNIPER_Enemy" : "Enemy";
        Place(e, {3, 0}, 180.0f);
        BrainOf(e).TransitionToState(r.state);
        Step(0.0f);
        EXPECT_EQ(EnemySight::SeesPlayer(e->gameObject()), r.sees) << r.state;
        EnemySight::AlertBrain(BrainOf(e));
        EXPECT_EQ(StateOf(e), r.expected) << r.state << " sees " << r.sees << " sniper " << r.sniper;
    }
}

// A hit calls the idle enemies within their own call radius; one already chasing, one out of reach
// and the boss (no brain, no call) are left as they are, and nothing breaks on the boss.
TEST_F(EnemyReactions, HitAlertsIdleNeighboursWithinTheirRange) {
    auto enemies = StartWithEnemies({0, -20}, {{10, 0}, {11, 0}, {12, 0}, {13.9f, 0}, {14, 0}, {14.1f, 0}});
    ASSERT_EQ(enemies.size(), 6u);
    ks::GameObject* boss = engine.scene().CreateObject("Boss");
    boss->transform().SetPosition({10.5f, 0.0f});
    gm->AddLivingEnemy(*boss->AddComponent<ks::Character>());
    const float xs[] = {10, 11, 12, 13.9f, 14, 14.1f};
    for (size_t i = 0; i < enemies.size(); ++i) {
        Place(enemies[i], {xs[i], 0}, 90.0f);
        BrainOf(enemies[i]).TransitionToState("Walk");
        BrainOf(enemies[i]).target = nullptr;
    }
    BrainOf(enemies[4]).TransitionToState("Chase");
    auto* hit = enemies[0]->gameObject().GetComponent<AIDecisionGetHit>();
    ASSERT_NE(hit, nullptr);
    hit->OnHit();
    EXPECT_EQ(BrainOf(enemies[0]).target.Get(), &Player()->gameObject());
    EXPECT_EQ(StateOf(enemies[0]), "Chase");
    const char* expected[] = {"Chase", "Chase", "Chase", "Chase", "Chase", "Walk"};
    for (size_t i = 1; i < enemies.size(); ++i) EXPECT_EQ(StateOf(enemies[i]), expected[i]) << "at " << xs[i];
}

// The call for help never reaches a neighbour far from the player, even within its call range.
TEST_F(EnemyReactions, CallNeverReachesANeighbourFarFromThePlayer) {
    auto enemies = StartWithEnemies({0, 0}, {{3, 0}, {25, 0}, {26, 0}});
    Place(enemies[0], {22, 0}, 90.0f);
    Place(enemies[1], {25, 0}, 90.0f);
    Place(enemies[2], {26, 0}, 90.0f);
    for (auto* e : enemies) BrainOf(e).TransitionToState("Walk");
    BrainOf(enemies[0]).target = &Player()->gameObject();
    auto* call = enemies[0]->gameObject().GetComponent<AIActionCallTroop>();
    ASSERT_NE(call, nullptr);
    call->nameState = "Chase";
    call->PerformAction();
    EXPECT_EQ(StateOf(enemies[1]), "Walk");
    EXPECT_EQ(StateOf(enemies[2]), "Walk");
}

// The hit decision listens beside the other hit listeners (the flash, the bar) and stops on disable.
TEST_F(EnemyReactions, HitListenerSitsBesideTheFlash) {
    auto enemies = StartWithEnemies({0, -20}, {{0, 0}});
    ks::Health* health = enemies[0]->health();
    int flashes = 0;
    health->OnHit.Add([&flashes](int, ks::GameObject*) { ++flashes; });
    auto* hit = enemies[0]->gameObject().GetComponent<AIDecisionGetHit>();
    health->Damage(1, &Player()->gameObject());
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(BrainOf(enemies[0]).target.Get(), &Player()->gameObject());
    hit->SetEnabled(false);
    BrainOf(enemies[0]).target = nullptr;
    health->Damage(1, &Player()->gameObject());
    EXPECT_EQ(flashes, 2);
    EXPECT_EQ(BrainOf(enemies[0]).target.Get(), nullptr);
}

// A hit enemy turns to its attacker faster; the raise stays, and never slows a quicker body.
TEST_F(EnemyReactions, FirstHitRaisesTheTurnSpeed) {
    auto enemies = StartWithEnemies({0, -20}, {{0, 0}});
    auto* rotation = enemies[0]->gameObject().GetComponent<CharacterRotation2D>();
    rotation->RotateToTarget = 0.95f;
    enemies[0]->health()->Damage(1, &Player()->gameObject());
    EXPECT_FLOAT_EQ(rotation->RotateToTarget, 4.5f);
    // A body tuned faster than the raise is not slowed by a hit.
    rotation->RotateToTarget = 6.0f;
    BrainOf(enemies[0]).TransitionToState("Walk");
    enemies[0]->health()->Damage(1, &Player()->gameObject());
    EXPECT_FLOAT_EQ(rotation->RotateToTarget, 6.0f);
}

// An idle soldier facing three rifles in a small room dies: the enemies see it, turn and shoot.
TEST_F(EnemyReactions, IdleSoldierFacingThreeRiflesDies) {
    auto enemies = StartWithEnemies({0, 0}, {{-2, 3.5f}, {0, 4}, {2, 3.5f}});
    ASSERT_EQ(enemies.size(), 3u);
    for (auto* e : enemies) Place(e, e->transform().position(), -90.0f);
    // A small room: shots that miss end on its walls.
    Wall({0, 8}, {16, 1});
    Wall({0, -8}, {16, 1});
    Wall({8, 0}, {1, 16});
    Wall({-8, 0}, {1, 16});
    // Idle: it neither walks nor fires back.
    Player()->gameObject().GetComponent<ks::CharacterHandleWeapon>()->ChangeWeapon("");
    for (int i = 0; i < 60 * 60 && !gm->IsPlayerDead(); ++i) Step(1.0f / 60.0f);
    EXPECT_TRUE(gm->IsPlayerDead());
}

// A kill draws the idle neighbours within their call radius to the body.
TEST_F(EnemyReactions, KillSendsIdleNeighboursToTheBody) {
    auto enemies = StartWithEnemies({0, -20}, {{0, 0}, {2, 0}, {-3, 0}, {9, 0}});
    for (auto* e : enemies) {
        Place(e, e->transform().position(), 90.0f);
        BrainOf(e).TransitionToState("Walk");
        BrainOf(e).target = nullptr;
    }
    ks::GameObject* body = &enemies[0]->gameObject();
    enemies[0]->health()->Kill();
    EXPECT_EQ(BrainOf(enemies[1]).target.Get(), body);
    EXPECT_EQ(BrainOf(enemies[2]).target.Get(), body);
    EXPECT_EQ(StateOf(enemies[1]), "Chase");
    EXPECT_EQ(StateOf(enemies[2]), "Chase");
    EXPECT_EQ(BrainOf(enemies[3]).target.Get(), nullptr);
    EXPECT_EQ(StateOf(enemies[3]), "Walk");
}

// An enemy whose brain hides it is never the soldier's target; once it shows, it is again.
TEST_F(EnemyReactions, HiddenEnemyIsNoTarget) {
    auto enemies = StartWithEnemies({0, 0}, {{0, 2}});
    auto* brain = enemies[0]->gameObject().GetComponent<EnemyBrain>();
    ASSERT_NE(brain, nullptr);
    brain->IsCanBeTarget = false;
    EXPECT_EQ(gm->GetAvailableEnemy(), nullptr);
    EXPECT_FALSE(gm->CheckIfEnemyStillAvailable(&enemies[0]->transform()));
    brain->IsCanBeTarget = true;
    EXPECT_EQ(gm->GetAvailableEnemy(), &enemies[0]->transform());
}

// Enemy and boss shots spare both sides of the enemy camp, and still hurt the soldier.
TEST(ShooterSide, EnemyAndBossShotsSpareEachOther) {
    ks::Engine engine(std::make_unique<ks::ManualClock>(), 1);
    struct Row {
        int shooter;
        bool player, enemy, boss;
    };
    const Row rows[] = {{ks::Layers::Enemy, true, false, false},
                        {ks::Layers::Boss, true, false, false},
                        {ks::Layers::Player, false, true, true}};
    for (const Row& r : rows) {
        ks::GameObject* shooter = engine.scene().CreateObject("Shooter");
        shooter->layer = r.shooter;
        auto* d = engine.scene().CreateObject("Shot")->AddComponent<ProjectileDamageOnTouch>();
        d->baseTargetLayerMask = ks::LayerMask::FromLayer(ks::Layers::Player) |
                                 ks::LayerMask::FromLayer(ks::Layers::Enemy) |
                                 ks::LayerMask::FromLayer(ks::Layers::Boss);
        d->SetShooterSide(shooter);
        EXPECT_EQ(d->targetLayerMask.Contains(ks::Layers::Player), r.player) << r.shooter;
        EXPECT_EQ(d->targetLayerMask.Contains(ks::Layers::Enemy), r.enemy) << r.shooter;
        EXPECT_EQ(d->targetLayerMask.Contains(ks::Layers::Boss), r.boss) << r.shooter;
    }
}

}  // namespace
}  // namespace ai_test
