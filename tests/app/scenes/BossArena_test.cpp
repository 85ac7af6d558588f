/*
 * Fights five bosses, each on its own map in the real game-play scene, and checks their attacks,
 * their change to crazy and the end of the level. Start loads the map, then Frame advances the
 * game in place of a bare engine step and turns the brain's state changes into records the test
 * polls. The test runs in a fixed order: bring the boss up, see its normal attacks, lower its
 * health, see its crazy attacks, kill it. The flag crazy_ has to be set when the health drops,
 * because it decides where Frame files what it sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameTestSession.h"
#include "app/scenes/GamePlayScene.h"
#include "bosses/BossController.h"
#include "bosses/BossParts.h"
#include "level/GameManager.h"
#include "level/GameplayEvent.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/physics/PhysicsSystem.h"

namespace {

// A boss fought on its arena, with the attack states of its brain, before and after turning crazy.
struct Arena {
    int boss;        // 1 to 5
    bool crazySkin;  // the boss changes skin when it turns crazy
    // Names must match the brain's state names exactly. This list is a minimum, since extra normal
    // states are tolerated, while the crazy list is checked in both directions.
    std::vector<std::string> normal;
    std::vector<std::string> crazy;
};

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so the
// boss number alone is enough: boss 3 runs as Boss3.
std::string Name(const ::testing::TestParamInfo<Arena>& info) {
    return "Boss" + std::to_string(info.param.boss);
}

// The real game-play scene playing an arena map given as --map gives it. The soldier is carried up
// to the arena and kept standing (its health topped up) so that the fight runs its course; every
// other enemy is shot down at once.
class BossArena : public ::testing::TestWithParam<Arena> {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    BossArena() : engine(std::make_unique<ks::ManualClock>(), 21) { engine.AddSystem<ks::PhysicsSystem>(); }

    // A failed ASSERT leaves just this function, not the test that called it, which is why the
    // test checks gm again before using it.
    void Start() {
        SetGamePlayMapFile(std::string(KS_SOURCE_DIR) + "/tests/arenas/levels/boss_" +
                           std::to_string(GetParam().boss) + ".tmj");
        RegisterGamePlayScene(engine);
        ASSERT_TRUE(engine.LoadScene("GamePlay"));
        engine.Step(kStep);
        gm = GameManager::Instance;
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(gm->mainCharacter);
        // Kept in order and with repeats, so that a level ending twice shows up in the final
        // comparison.
        listener_ = engine.events().Register<GameplayEvent>([this](const GameplayEvent& e) {
            if (e.EventType == GameplayEventType::LevelComplete || e.EventType == GameplayEventType::GameOver)
                ends.push_back(e.EventType);
        });
    }
    // The listener captures this and writes to ends, so it has to go before the members do.
    ~BossArena() override { engine.events().Unregister<GameplayEvent>(listener_); }

    // One frame: other enemies die, the soldier stays whole, the boss's brain state is noted.
    void Frame() {
        ks::Character* player = gm->mainCharacter.Get();
        if (player && player->health()) player->health()->currentHealth = player->health()->maximumHealth;
        // Walks a copy, because a kill may change the manager's list and would then invalidate the
        // iteration.
        for (const ks::Ref<ks::Character>& e : std::vector<ks::Ref<ks::Character>>(gm->listCurrentEnemy)) {
            if (!e || e->gameObject().GetComponent<BossController>()) continue;
            if (e->health() && !e->health()->IsDead()) e->health()->Kill();
        }
        engine.Step(kStep);
        ks::Character* b = Boss();
        if (!b || !b->brain()) return;
        const std::string state = b->brain()->currentStateName();
        if (state != last_) {
            const float now = engine.time().time;
            // Must run before enteredAt_ moves on: a spell entered at 10.0 s and left at 11.5 s is
            // stored as 1.5.
            if (crazy_ && last_ == "Think") crazyThinking.push_back(now - enteredAt_);
            enteredAt_ = now;
            // An attack counts once its state has been left back for thinking: it did not hang.
            if (state == "Think" && !last_.empty() && last_ != "Wait")
                (crazy_ ? crazySeen : normalSeen).insert(last_);
            last_ = state;
        }
    }

    ks::Character* Boss() {
        for (const ks::Ref<ks::Character>& e : gm->listCurrentEnemy)
            if (e && e->gameObject().GetComponent<BossController>()) return e.Get();
        return nullptr;
    }

    static bool All(const std::set<std::string>& seen, const std::vector<std::string>& wanted) {
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](const std::string& s) { return seen.count(s) > 0; });
    }

    // Declared before session_, which refers to it and is therefore destroyed first.
    ks::Engine engine;
    GameManager* gm = nullptr;
    std::set<std::string> normalSeen, crazySeen;
    std::vector<GameplayEventType> ends;
    bool crazy_ = false;
    // Seconds of each spell of thinking once crazy.
    std::vector<float> crazyThinking;

private:
    GameTestSession session_{engine, "ks_arena"};
    uint64_t listener_ = 0;
    std::string last_;
    float enteredAt_ = 0.0f;
};

TEST_P(BossArena, EveryAttackThenCrazyThenDeathEndsTheLevelOnce) {
    const Arena& arena = GetParam();
    Start();
    ASSERT_NE(gm, nullptr);
    // Up the corridor until the boss comes.
    ks::Transform& player = gm->mainCharacter->transform();
    // At most 1200 steps of 0.02, so the boss has to appear within 24 units of the start.
    for (int i = 0; i < 1200 && !Boss(); ++i) {
        player.SetPosition(player.position() + ks::Vec2{0.0f, 0.02f});
        Frame();
    }
    ks::Character* boss = Boss();
    ASSERT_NE(boss, nullptr) << "the boss never came";
    auto* controller = boss->gameObject().GetComponent<BossController>();
    ASSERT_NE(controller, nullptr);
    for (int i = 0; i < 600 && !controller->target; ++i) Frame();
    ASSERT_TRUE(controller->target) << "the fight never began";

    // 14400 frames, or 240 game seconds, as the limit for each of the two attack phases; a phase
    // ends sooner once its list is complete.
    constexpr int kMaxFrames = 60 * 240;
    // The last missing attack is recorded on the frame that enters Think, so a completed loop
    // leaves the boss thinking. No normal attack is then still running to be filed as a crazy one.
    for (int i = 0; i < kMaxFrames && !All(normalSeen, arena.normal); ++i) Frame();
    EXPECT_TRUE(All(normalSeen, arena.normal)) << "attacks seen: " << ::testing::PrintToString(normalSeen);
    ASSERT_NE(Boss(), nullptr) << "the boss died before it turned crazy";

    ks::SkeletonAnimation* skeleton = BossParts::SkeletonOf(boss->gameObject());
    ASSERT_NE(skeleton, nullptr);
    const std::string normalSkin = skeleton->GetSkeleton().GetSkinName();
    ks::Health* health = boss->health();
    // Truncating and then taking one off lands below the threshold: a share of 0.5 of 1001 gives
    // 500.5, then 500, then 499.
    health->currentHealth =
        static_cast<int>(controller->percentHealth * static_cast<float>(health->maximumHealth)) - 1;
    ASSERT_TRUE(controller->isCrazyUp());
    crazy_ = true;
    for (int i = 0; i < kMaxFrames && !All(crazySeen, arena.crazy); ++i) Frame();
    EXPECT_TRUE(All(crazySeen, arena.crazy)) << "crazy attacks seen: " << ::testing::PrintToString(crazySeen);
    if (arena.crazySkin)
        EXPECT_NE(skeleton->GetSkeleton().GetSkinName(), normalSkin) << "crazy, the boss kept its skin";
    else
        EXPECT_EQ(skeleton->GetSkeleton().GetSkinName(), normalSkin);
    // Crazy thinking lasts 1 to 3 s (the first spell may have begun before the boss turned).
    ASSERT_GE(crazyThinking.size(), 2u);
    for (size_t i = 1; i < crazyThinking.size(); ++i) {
        // Changes are noticed on whole frames, so the limits are widened to about 0.983 s and
        // 3.033 s.
        EXPECT_GE(crazyThinking[i], 1.0f - kStep) << i;
        EXPECT_LE(crazyThinking[i], 3.0f + 2.0f * kStep) << i;
    }
    // The reverse of the check above: a crazy boss 3 that still used Tentacle would fail here.
    for (const std::string& s : crazySeen)
        EXPECT_NE(std::find(arena.crazy.begin(), arena.crazy.end(), s), arena.crazy.end())
            << "a crazy boss chose " << s;

    EXPECT_TRUE(ends.empty());
    health->Kill();
    // The second kill hits a boss already dead and must not add another pair of end events; the
    // five seconds that follow give a repeat time to show.
    health->Kill();
    for (int i = 0; i < 60 * 5; ++i) Frame();
    EXPECT_EQ(ends, (std::vector<GameplayEventType>{GameplayEventType::LevelComplete,
                                                    GameplayEventType::GameOver}));
    EXPECT_TRUE(gm->IsWinDeclared());
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BossArena,
    ::testing::Values(Arena{1, false, {"Cannon", "MachineGun", "Dash"}, {"Cannon", "MachineGun", "Dash"}},
                      Arena{2, true, {"DashAndShoot", "ShootAtTarget"}, {"DashAndShoot", "ShootAtTarget"}},
                      Arena{3, true, {"Beam", "Barrage", "Tentacle"}, {"Beam", "Barrage"}},
                      Arena{4, false, {"LavaBalls", "Fans", "FireLine"}, {"LavaBalls", "Fans", "FireLine"}},
                      Arena{
                          5, true, {"Dash", "Ice", "TurningBarrage", "Salvo"}, {"TurningBarrage", "Salvo"}}),
    Name);

}  // namespace
