/*
 * Checks when a weapon fires, waits, reloads and returns to idle. The table test holds the trigger
 * down by pressing it every frame and compares the game time of each shot with the expected list.
 * The other tests press and release by hand and read the state between steps. A weapon is set up
 * by filling in its fields and then calling Initialization().
 */
#include "platform/framework/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/framework/AnimationEventWeapon.h"

namespace ks {
namespace {

// Records the game time of every use.
template <class Base>
class CountingWeapon : public Base {
public:
    std::vector<double> uses;
    int reloadHookCalls = 0;

protected:
    void WeaponUse() override {
        Base::WeaponUse();
        // The base class depends on the template parameter, so engine() has to be reached through
        // this-> to be found.
        uses.push_back(this->engine().time().time);
    }
    // Only counts and does not call the base version, so a reload has to finish without help from
    // this hook.
    void UpdateReloading() override { ++reloadHookCalls; }
};

struct CycleCase {
    const char* name;
    float timeBetweenUses;
    int magazine;
    float reloadTime;
    float autoReloadDelay;
    float delayBeforeUse;
    float seconds;
    // Times follow from the fields. With a delay of 0.2 and an interval of 0.3, the press at 0.1
    // fires at 0.3, the weapon is free again at 0.6, and the next shot falls at 0.8. Without a
    // reload wait, a magazine emptied at 0.3 starts reloading when the 0.2 interval ends at 0.5
    // and fires again at 0.9.
    std::vector<double> expectedUses;
};

class WeaponCycle : public ::testing::TestWithParam<CycleCase> {};

// The trigger is pressed in every frame of 0.1 s, before the weapon's own update runs and (for the
// second weapon) after it: both orders must give the same times.
TEST_P(WeaponCycle, UsesHappenAtTheExpectedGameTimes) {
    const CycleCase& c = GetParam();
    // Each order gets its own engine and weapon, so no time or ammunition carries over.
    for (bool pressAfterUpdate : {false, true}) {
        Engine engine(std::make_unique<ManualClock>(), 1);
        GameObject* presserObject = engine.scene().CreateObject("Presser");
        GameObject* o = engine.scene().CreateObject("Gun");
        auto* w = o->AddComponent<CountingWeapon<Weapon>>();
        w->timeBetweenUses = c.timeBetweenUses;
        w->magazineSize = c.magazine;
        w->reloadTime = c.reloadTime;
        w->autoReloadDelay = c.autoReloadDelay;
        w->delayBeforeUse = c.delayBeforeUse;
        w->Initialization();
        struct Presser : Behaviour {
            Weapon* weapon = nullptr;
            void Update() override { weapon->WeaponInputStart(); }
        };
        // Behaviours update in creation order: a presser made after the gun presses after its update.
        GameObject* late = engine.scene().CreateObject("LatePresser");
        // Both candidate objects exist in either run; only the chosen one gets the component that
        // presses.
        Presser* p = (pressAfterUpdate ? late : presserObject)->AddComponent<Presser>();
        p->weapon = w;
        for (int i = 0; i < static_cast<int>(c.seconds / 0.1f + 0.5f); ++i) engine.Step(0.1f);
        // A wrong count must end the test here, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(w->uses.size(), c.expectedUses.size())
            << c.name << (pressAfterUpdate ? " (late press)" : "");
        for (size_t i = 0; i < c.expectedUses.size(); ++i)
            EXPECT_NEAR(w->uses[i], c.expectedUses[i], 1e-3) << c.name << " use " << i;
    }
}

// Time of the first frame is 0.1 (the press comes in the first frame).
INSTANTIATE_TEST_SUITE_P(
    Table, WeaponCycle,
    ::testing::Values(
        CycleCase{"interval", 0.3f, 30, 2.0f, 1.0f, 0.0f, 1.05f, {0.1, 0.4, 0.7, 1.0}},
        CycleCase{"delay before use", 0.3f, 30, 2.0f, 1.0f, 0.2f, 1.05f, {0.3, 0.8}},
        // Three shots empty the magazine at 0.7; the reload starts once 1 s has passed since then
        // (1.7) and lasts 0.5 s; firing resumes at 2.2.
        CycleCase{"magazine reload fire again", 0.3f, 3, 0.5f, 1.0f, 0.0f, 2.55f, {0.1, 0.4, 0.7, 2.2, 2.5}},
        CycleCase{"reload without wait", 0.2f, 2, 0.4f, 0.0f, 0.0f, 1.25f, {0.1, 0.3, 0.9, 1.1}}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a parameter name, so they become underscores.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

class WeaponStates : public ::testing::Test {
protected:
    WeaponStates() : engine(std::make_unique<ManualClock>(), 1) {
        weapon = engine.scene().CreateObject("Gun")->AddComponent<CountingWeapon<Weapon>>();
        weapon->timeBetweenUses = 0.5f;
        weapon->Initialization();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames, so 0.6 s gives 6 steps even if
        // the division lands just below 6.
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) engine.Step(0.1f);
    }
    Engine engine;
    CountingWeapon<Weapon>* weapon;
};

TEST_F(WeaponStates, ReleaseDuringDelayBeforeUseReturnsToIdleWithoutShooting) {
    weapon->delayBeforeUse = 0.3f;
    engine.Step(0.1f);
    weapon->WeaponInputStart();
    // The press changes the state inside the call, without waiting for a step.
    EXPECT_EQ(weapon->currentState(), WeaponState::DelayBeforeUse);
    engine.Step(0.1f);
    weapon->WeaponInputStop();
    // By the end 0.7 s have passed since the press, well beyond the 0.3 s delay, so a shot that
    // was merely postponed would show up.
    Run(0.6f);
    EXPECT_EQ(weapon->currentState(), WeaponState::Idle);
    EXPECT_TRUE(weapon->uses.empty());
    EXPECT_EQ(weapon->currentAmmoLoaded, 30);
}

TEST_F(WeaponStates, PressingWhileBusyChangesNothing) {
    weapon->WeaponInputStart();
    // With no delay before use, the shot happens within the press itself.
    ASSERT_EQ(weapon->uses.size(), 1u);
    // No time passes between these presses, so the weapon is still in the interval after its first
    // shot.
    for (int i = 0; i < 3; ++i) weapon->WeaponInputStart();
    EXPECT_EQ(weapon->uses.size(), 1u);
    EXPECT_EQ(weapon->currentAmmoLoaded, 29);
    EXPECT_EQ(weapon->currentState(), WeaponState::DelayBetweenUses);
}

TEST_F(WeaponStates, EmptyMagazineWithoutAutoReloadWaitsForAManualReload) {
    weapon->magazineSize = 1;
    weapon->autoReload = false;
    weapon->reloadTime = 0.2f;
    // Runs again after the fixture's call so that the smaller magazine takes effect.
    weapon->Initialization();
    weapon->WeaponInputStart();
    Run(0.6f);
    // The 0.5 s interval is over after 0.6 s, so this press is refused only because the single
    // round is gone.
    weapon->WeaponInputStart();
    EXPECT_EQ(weapon->currentState(), WeaponState::ReloadNeeded);
    EXPECT_EQ(weapon->uses.size(), 1u);
    weapon->WeaponInputStop();
    weapon->InitiateReloadWeapon();
    // Two steps of 0.1 s make up the reload time of 0.2 s.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(weapon->currentAmmoLoaded, 1);
    EXPECT_GT(weapon->reloadHookCalls, 0);
}

TEST(AnimationEventWeapon, WaitsToBeToldThatTheUseHasEnded) {
    Engine engine(std::make_unique<ManualClock>(), 1);
    auto* w = engine.scene().CreateObject("Gun")->AddComponent<CountingWeapon<AnimationEventWeapon>>();
    w->timeBetweenUses = 0.2f;
    w->Initialization();
    w->WeaponInputStart();
    // 0.5 s is far more than the 0.2 s interval, which shows that time alone does not bring this
    // weapon back to idle.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(w->currentState(), WeaponState::WaitingForIdle);
    // A press while waiting must not fire; the count stays at 1.
    w->WeaponInputStart();
    EXPECT_EQ(w->uses.size(), 1u);
    w->WeaponInputStop();
    w->ReturnToIdle();
    EXPECT_EQ(w->currentState(), WeaponState::Idle);
    // Told early (the animation ended first): idle as soon as the delay is over.
    w->WeaponInputStart();
    w->WeaponInputStop();
    w->ReturnToIdle();
    engine.Step(0.1f);
    // The early call is remembered but does not cut the interval short: after 0.1 s of 0.2 s the
    // weapon is still busy, and the next step frees it without another call.
    EXPECT_EQ(w->currentState(), WeaponState::DelayBetweenUses);
    engine.Step(0.1f);
    EXPECT_EQ(w->currentState(), WeaponState::Idle);
}

}  // namespace
}  // namespace ks
