/*
 * Tests what a running level shows and sounds in answer to combat: the fog on a night shot, the
 * reticle on a chosen target and the death sounds. Each test starts a level through the fixture,
 * takes objects from the real pools or templates, then advances the manual clock so that followers
 * and hide timers can run. The combat templates have to be registered before StartLevel, so the
 * fixture's constructor does it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "combat/CombatTemplates.h"
#include "combat/FollowObjectTillDeath.h"
#include "combat/TargetReticleScript.h"
#include "level/CharacterSetup.h"
#include "platform/framework/FrameworkEvents.h"

namespace level_test {
namespace {

// The game's combat templates on top of the level fixture, warnings collected.
class CombatLevel : public LevelFixture {
protected:
    CombatLevel() {
        CombatTemplates::Register(engine, resources);
        // The sink writes into this object, so the destructor puts an empty one back: the base
        // destructor still destroys scene objects after the warnings vector is gone.
        ks::Log::SetSink([this](ks::LogLevel level, std::string_view line) {
            if (level >= ks::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~CombatLevel() override { ks::Log::SetSink({}); }

    std::vector<std::string> warnings;
};

TEST_F(CombatLevel, NightShotCarriesItsFogUntilItDiesAndTheFogGoesBackToItsPool) {
    LevelLayout layout = Layout(ks::Vec2{0, 0});
    layout.night = true;
    StartLevel(layout);
    ObjectPoolManager* pools = gm->objectPoolManager.Get();
    ks::GameObject* shot = pools->GetPoolBullet(0);
    ASSERT_NE(shot, nullptr);
    auto* fog = engine.scene().FindObjectOfType<FollowObjectTillDeath>();
    ASSERT_NE(fog, nullptr) << "the night shot got no fog";
    EXPECT_TRUE(fog->gameObject().activeSelf());
    EXPECT_EQ(fog->transfTarget.Get(), shot);

    shot->transform().SetPosition({2, 3});
    shot->SetActive(true);
    Step();
    EXPECT_EQ(fog->transform().position(), shot->transform().position());

    shot->GetComponent<ks::Health>()->Damage(1, nullptr);
    // The extra 0.1 s is two default steps, so the run ends past the hide delay and not on its
    // edge.
    Run(fog->delayHideTime + 0.1f);
    EXPECT_FALSE(fog->gameObject().activeSelf());
    EXPECT_EQ(pools->objectFogPool.Count(), 1);
    // The next shot takes the same fog again.
    pools->GetPoolBullet(0);
    EXPECT_TRUE(fog->gameObject().activeSelf());
    // The streamed message is evaluated only when the check fails, so front() is not reached with
    // an empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(CombatLevel, ChosenTargetIsMarkedByTheReticleWhichFollowsItThenHides) {
    StartLevel(Layout(ks::Vec2{0, 0}));
    CharacterSetup::GetStat(*Player())->range = 5.0f;
    ks::InstantiateParams at;
    at.position = {3, 0};
    auto* enemy = engine.Instantiate("Enemy_2", at)->GetComponent<ks::Character>();
    enemy->RefreshSize();
    gm->listCurrentEnemy.emplace_back(enemy);
    // No frame runs between placing the enemy and the query, so physics is brought up to date by
    // hand.
    physics->SyncTransforms();
    // Choosing the target is also what puts the reticle up: no frame passes before the checks on
    // it below.
    ASSERT_EQ(gm->GetAvailableEnemy(), &enemy->transform());

    TargetReticleScript* reticle = gm->targetReticleScript.Get();
    ASSERT_NE(reticle, nullptr);
    EXPECT_TRUE(reticle->gameObject().activeSelf());
    EXPECT_EQ(reticle->transform().position(), (ks::Vec2{3, 0}));
    enemy->transform().SetPosition({3, 1});
    Step();
    EXPECT_EQ(reticle->transform().position(), (ks::Vec2{3, 1}));
    Run(reticle->defaultLifeTime + 0.1f);
    EXPECT_FALSE(reticle->gameObject().activeSelf());
}

TEST_F(CombatLevel, DeathsAskForTheDieSoundsOfTheirStats) {
    StartLevel(Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 2}}));
    Step();
    ASSERT_EQ(gm->listCurrentEnemy.size(), 1u);
    std::vector<std::string> sounds;
    const auto listener = engine.events().Register<ks::SoundRequest>(
        [&](const ks::SoundRequest& r) { sounds.push_back(r.name); });
    ks::Character* enemy = gm->listCurrentEnemy[0].Get();
    enemy->health()->Damage(100000, nullptr);
    Player()->health()->Damage(100000, nullptr);
    // The listener writes to a local vector, so it is removed before the test returns.
    engine.events().Unregister<ks::SoundRequest>(listener);
    EXPECT_EQ(sounds, (std::vector<std::string>{"ENEMY_DIE", "CHARACTER_DIE"}));
}

}  // namespace
}  // namespace level_test
