/*
 * Spawns enemies from a level marker with the game's own templates and brains, and checks that the
 * marker's skill reaches the ninja and that the soldier passes over a concealed one.
 * SpawnFromMarker does the whole setup and returns the enemy with its brain ready. The tests then
 * look at the brain's states, or set the soldier's range and compare the enemy the game manager
 * picks with what the ninja's skill says.
 */
#include <gtest/gtest.h>

#include "ai/AITemplates.h"
#include "ai/ninja/AIActionNinja.h"
#include "ai/ninja/NinjaSkillOnSpawn.h"
#include "ai/ninja/NinjaSkill_Hide.h"
#include "ai/ninja/NinjaSkill_talon.h"
#include "ai/ninja/NinjaTemplates.h"
#include "combat/CombatTemplates.h"
#include "level/CharacterSetup.h"
#include "level/EnemyBrain.h"
#include "level/LevelFixture.h"
#include "level/LevelTemplates.h"
#include "level/SmokeSkillPooling.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

namespace ninja_test {
namespace {

using SKILL = AIActionNinja::SKILL;

// The game's own templates and brains, a level with one marker of `id` three units above the player.
class NinjaInLevel : public level_test::LevelFixture {
protected:
    ks::Character* SpawnFromMarker(int id, int skill) {
        CombatTemplates::Register(engine, resources);
        AITemplates::Register(engine, resources, shop.get());
        LevelTemplates::Register(engine, resources);
        NinjaTemplates::Register(engine, resources, shop.get());
        // The game manager of the fixture is its own; the ninjas' parts of it are added by hand.
        StartLevel(level_test::Layout(ks::Vec2{0, 0}, std::vector<ks::Vec2>{{0, 3}}, std::nullopt, 5.0f, id));
        gm->gameObject().AddComponent<NinjaSkillOnSpawn>();
        ks::GameObject* smokes = engine.scene().CreateObject("Smokes");
        smokes->AddComponent<SmokeSkillPooling>()->NinjaSkillFX = resources.NinjaSkillFX;
        // The skill has to be on the marker, and NinjaSkillOnSpawn and the smoke pool in place,
        // before the step in which the enemy appears. The caller gets null if none appeared.
        gm->currentLevel->listEnemyCreator[0]->Skill_ninja = skill;
        Step();
        if (gm->listCurrentEnemy.empty()) return nullptr;
        ks::Character* e = gm->listCurrentEnemy[0].Get();
        e->brain()->Initialize();
        return e;
    }
    // Whether every state of the enemy's brain holds its ninja action.
    static bool NinjaInEveryState(ks::Character* e) {
        auto* action = e->gameObject().GetComponent<AIActionNinja>();
        // A brain without states must fail here, since the loop below would pass it without
        // checking anything.
        if (!action || e->brain()->states().empty()) return false;
        for (const ks::AIState& state : e->brain()->states()) {
            bool found = false;
            for (const auto& a : state.actions) found = found || a.Get() == action;
            if (!found) return false;
        }
        return true;
    }
};

TEST_F(NinjaInLevel, MarkersSkillReachesTheSpawnedNinja) {
    ks::Character* e = SpawnFromMarker(1013, static_cast<int>(SKILL::TALON));
    ASSERT_NE(e, nullptr);
    auto* action = e->gameObject().GetComponent<AIActionNinja>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->Skill, SKILL::TALON);
    EXPECT_NE(e->gameObject().GetComponent<NinjaSkill_talon>(), nullptr);
    EXPECT_TRUE(NinjaInEveryState(e));
}

TEST_F(NinjaInLevel, NinjaWithAGunThinksAsAGunmanAndStillUsesItsSkill) {
    ks::Character* e = SpawnFromMarker(1018, static_cast<int>(SKILL::HIDE));  // "Ninja Range"
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(NinjaInEveryState(e));
    EXPECT_EQ(e->gameObject().GetComponent<AIActionNinja>()->Skill, SKILL::HIDE);
    // The lookup takes the marker's id without its 1000, so 1018 is asked for as 18. The two
    // results differ although both enemies carry the ninja action: the gun decides how this one
    // thinks, not whether it has a skill.
    EXPECT_EQ(AITemplates::ArchetypeOf(shop.get(), 18), "rifle");
    EXPECT_EQ(AITemplates::ArchetypeOf(shop.get(), 13), "ninja");
}

TEST_F(NinjaInLevel, OrdinaryEnemyGetsNoNinjaAction) {
    // The marker names a skill here too, so it is the enemy's id that decides whether a ninja
    // action is added.
    ks::Character* e = SpawnFromMarker(1002, static_cast<int>(SKILL::HIDE));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gameObject().GetComponent<AIActionNinja>(), nullptr);
}

TEST_F(NinjaInLevel, ConcealedNinjaIsNeverTheSoldiersTargetAndAHitRevealsIt) {
    ks::Character* e = SpawnFromMarker(1013, static_cast<int>(SKILL::HIDE));
    ASSERT_NE(e, nullptr);
    // The ninja stands 3 units away, well within a range of 5, so once it hides only the
    // concealment can explain why no enemy is found. The check before HideOut proves that it could
    // be chosen at all.
    CharacterSetup::GetStat(*Player())->range = 5.0f;
    e->RefreshSize();
    physics->SyncTransforms();
    auto* hide = e->gameObject().GetComponent<NinjaSkill_Hide>();
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(gm->GetAvailableEnemy(), &e->transform());
    hide->HideOut(true);
    EXPECT_EQ(gm->GetAvailableEnemy(), nullptr);
    EXPECT_FALSE(gm->CheckIfEnemyStillAvailable(&e->transform()));
    e->health()->Damage(1, &Player()->gameObject());
    EXPECT_EQ(gm->GetAvailableEnemy(), &e->transform());
}

// The real brain and skill for a while with the soldier standing in range: whatever state the ninja
// is in, the soldier's choice passes it by exactly while it is concealed.
class NinjaInLevelRun : public NinjaInLevel, public ::testing::WithParamInterface<SKILL> {};

TEST_P(NinjaInLevelRun, SoldierNeverAimsAtAConcealedNinjaWhileItsBrainRuns) {
    ks::Character* e = SpawnFromMarker(1013, static_cast<int>(GetParam()));
    ASSERT_NE(e, nullptr);
    CharacterSetup::GetStat(*Player())->range = 5.0f;
    // The soldier has to outlast 12 s beside a live ninja.
    Player()->health()->invulnerable = true;
    auto* action = e->gameObject().GetComponent<AIActionNinja>();
    bool wasConcealed = false;
    for (int frame = 0; frame < 60 * 12 && !e->health()->IsDead(); ++frame) {
        Step(1.0f / 60.0f);
        const bool chosen = gm->GetAvailableEnemy() == &e->transform();
        // Only concealed frames are judged, because a visible ninja may rightly go unchosen, for
        // example when it is out of range.
        if (action->IsCanTarget()) continue;
        wasConcealed = true;
        ASSERT_FALSE(chosen) << "frame " << frame;
    }
    // Without this the test would pass even if the ninja never hid. The first wait is under 5 s
    // for hiding and at most 4 s for vanishing, so 12 s leave time for it.
    EXPECT_TRUE(wasConcealed);
}

INSTANTIATE_TEST_SUITE_P(Skills, NinjaInLevelRun, ::testing::Values(SKILL::HIDE, SKILL::VANISH));

}  // namespace
}  // namespace ninja_test
