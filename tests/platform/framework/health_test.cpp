/*
 * Takes a character through damage, death, hiding and revival and checks the order and number of
 * the callbacks raised on the way. The fixture gives it 30 health and a separate attacker object,
 * then runs one step before the test body. Time-dependent rules are checked by running the engine
 * to just before and just after a limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/FrameworkEvents.h"

namespace ks::test {
namespace {

class HealthTest : public FrameworkFixture {
protected:
    HealthTest() {
        character = MakeCharacter("Enemy", {0, 0}, CharacterType::AI, Layers::Enemy);
        health = character->health();
        health->initialHealth = health->maximumHealth = 30;
        // The reset comes after the new maximum is set, so that current health starts at 30.
        health->ResetHealthToMaxHealth();
        attacker = engine.scene().CreateObject("Bullet");
        engine.Step(0.02f);
    }
    Character* character;
    Health* health;
    GameObject* attacker;
};

TEST_F(HealthTest, InvincibilityAfterAHitIgnoresDamageUntilItRunsOut) {
    // The last argument opens a window of 0.5 s in which further hits return 0 and take nothing.
    EXPECT_EQ(health->Damage(5, attacker, 0.0f, 0.5f), 5);
    EXPECT_EQ(health->Damage(5, attacker, 0.0f, 0.5f), 0);
    Run(0.4f);
    EXPECT_EQ(health->Damage(5, attacker), 0);
    // 0.4 s and 0.2 s add up to 0.6 s, past the window of 0.5 s. The hit refused in between must
    // not have started a new one.
    Run(0.2f);
    EXPECT_EQ(health->Damage(5, attacker), 5);
    // Two hits of 5 counted, so 30 drops to 20.
    EXPECT_EQ(health->currentHealth, 20);
    health->invulnerable = true;
    EXPECT_EQ(health->Damage(50, attacker), 0);
    EXPECT_EQ(health->currentHealth, 20);
}

TEST_F(HealthTest, TheGameRuleDecidesTheDamageTakenAndSeesTheInstigator) {
    GameObject* seen = nullptr;
    // The value the rule returns replaces the incoming damage: 4 becomes 12, listeners hear 12,
    // and health falls from 30 to 18.
    health->damageRule = [&](int d, GameObject* who) {
        seen = who;
        return d * 3;
    };
    int hitWith = 0;
    health->OnHit.Add([&](int d, GameObject*) { hitWith = d; });
    health->Damage(4, attacker);
    EXPECT_EQ(seen, attacker);
    EXPECT_EQ(hitWith, 12);
    EXPECT_EQ(health->currentHealth, 18);
}

TEST_F(HealthTest, DeathHappensExactlyOnceInTheDeathStepOrder) {
    std::vector<std::string> order;
    character->deathSteps.Add([&](Character& c) {
        // By the time the death steps run, the brain must already be off. A character without a
        // brain passes too.
        EXPECT_FALSE(c.brain() && c.brain()->brainActive);
        order.push_back("leave living list");
    });
    health->OnKill.Add([&] { order.push_back("kill"); });
    health->OnDeath.Add([&] { order.push_back("death"); });
    health->OnHide.Add([&] { order.push_back("hide"); });
    health->Damage(40, attacker);
    // The first hit of 40 already kills, so this hit and the Kill() after it must add nothing to
    // the recorded order.
    health->Damage(40, attacker);
    health->Kill();
    EXPECT_EQ(order, (std::vector<std::string>{"leave living list", "kill", "death", "hide"}));
    EXPECT_EQ(character->conditionState, CharacterCondition::Dead);
    EXPECT_FALSE(character->gameObject().activeSelf());
}

TEST_F(HealthTest, DelayBeforeDestructionHidesLater) {
    health->delayBeforeDestruction = 0.5f;
    int hidden = 0;
    health->OnHide.Add([&] { ++hidden; });
    health->Kill();
    // 0.3 s is short of the 0.5 s delay and the second run brings it to 0.6 s, so hiding falls
    // between the two checks.
    Run(0.3f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(character->gameObject().activeSelf());
    Run(0.3f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(character->gameObject().activeSelf());
}

TEST_F(HealthTest, ReviveBringsBackFullHealthAndTheCharacter) {
    int revived = 0;
    health->OnRevive.Add([&] { ++revived; });
    health->Kill();
    // Respawning has to undo the death as a whole: health, active object, condition and position
    // are all checked below.
    character->RespawnAt({3, 4}, 90.0f);
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(health->currentHealth, 30);
    EXPECT_TRUE(character->gameObject().activeInHierarchy());
    EXPECT_EQ(character->conditionState, CharacterCondition::Normal);
    EXPECT_EQ(character->transform().position(), Vec2(3, 4));
    // Dies again, once more.
    int deaths = 0;
    health->OnDeath.Add([&] { ++deaths; });
    // The revival must also reset whatever makes death happen once, or this second death would
    // raise no callback.
    health->Damage(100, attacker);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, SetAsOnlyListenerReplacesEveryOtherListener) {
    std::vector<std::string> got;
    health->OnHit.Add([&](int, GameObject*) { got.push_back("flash"); });
    health->OnHit.Add([&](int, GameObject*) { got.push_back("bar"); });
    health->OnHit.SetOnlyListener([&](int, GameObject*) { got.push_back("react"); });
    health->Damage(1, attacker);
    EXPECT_EQ(got, (std::vector<std::string>{"react"}));
}

TEST_F(HealthTest, AListenerRemovedDuringAHitIsNotCalled) {
    std::vector<std::string> got;
    // The id is declared before the first listener so that the lambda can capture it by reference.
    // It gets its real value from the second Add, before any hit is dealt.
    ListenerList<int, GameObject*>::Id second = 0;
    health->OnHit.Add([&](int, GameObject*) {
        got.push_back("first");
        health->OnHit.Remove(second);
    });
    second = health->OnHit.Add([&](int, GameObject*) { got.push_back("second"); });
    // The first listener removes the second while the list is being walked, so the walk has to
    // notice removals as it goes.
    health->Damage(1, attacker);
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
}

TEST_F(HealthTest, APooledObjectEnabledAgainIsWholeAgain) {
    health->Kill();
    EXPECT_FALSE(character->gameObject().activeSelf());
    // Enabling the object is enough to restore health; no revive or respawn call is made.
    character->gameObject().SetActive(true);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(health->currentHealth, 30);
}

TEST_F(HealthTest, APlayerKilledRaisesThePlayerDeathEvent) {
    // The fixture builds an AI character, so the type is switched before the kill for the player
    // event to be raised.
    character->characterType = CharacterType::Player;
    Character* dead = nullptr;
    engine.events().Register<PlayerDeathEvent>([&](const PlayerDeathEvent& e) { dead = e.character; });
    health->Kill();
    EXPECT_EQ(dead, character);
}

}  // namespace
}  // namespace ks::test
