#pragma once
#include <gtest/gtest.h>

#include "ai/ninja/AIActionNinja.h"
#include "ai/ninja/NinjaSkill_base.h"
#include "ai/ninja/NinjaTemplates.h"
#include "combat/CombatTemplates.h"
#include "level/EnemyBrain.h"
#include "level/LevelFixture.h"
#include "level/SmokeSkillPooling.h"
#include "map/CharacterPathfinder2D.h"
#include "platform/framework/AIBrain.h"

namespace ninja_test {

// Catalogue id of a ninja ("Melee Ninja 1") and its template.
constexpr int kNinjaId = 1013;
constexpr const char* kNinjaTemplate = "Enemy_13";
constexpr float kFarAway = 1000.0f;

// A small level (the player at the origin, no markers unless a test adds them) with the ninjas' own
// templates and smoke pool. Ninja enemies get a two-state brain ("Walk", "Chase") whose only action
// is the ninja action, so each skill is seen alone; a test changes state to run the exit hooks.
class NinjaFixture : public level_test::LevelFixture {
protected:
    void StartNinjaLevel(level_test::LevelLayout layout = level_test::Layout(ks::Vec2{0, 0})) {
        CombatTemplates::Register(engine, resources);
        NinjaTemplates::Register(engine, resources, nullptr);
        engine.templates().AddPart(kNinjaTemplate, "test.ninja-brain", [](ks::GameObject& root) {
            root.AddComponent<CharacterPathfinder2D>();
            auto* brain = root.AddComponent<EnemyBrain>();
            auto* action = root.AddComponent<AIActionNinja>();
            brain->AddAction("Walk", action);
            brain->AddAction("Chase", action);
        });
        StartLevel(layout);
        smoke = engine.scene().CreateObject("Smoke")->AddComponent<SmokeSkillPooling>();
        smoke->NinjaSkillFX = resources.NinjaSkillFX;
        pools = gm->objectPoolManager.Get();
    }

    // A ninja with `skill` at `at`, alive and listed, its brain set up. Its first change is put off
    // far beyond any test, so that each test changes it on purpose.
    ks::Character* Ninja(AIActionNinja::SKILL skill, ks::Vec2 at = {0, 3}) {
        ks::InstantiateParams p;
        p.position = at;
        ks::GameObject* made = engine.Instantiate(kNinjaTemplate, p);
        auto* c = made->GetComponent<ks::Character>();
        made->GetComponent<AIActionNinja>()->Skill = skill;
        c->RefreshSize();
        gm->AddLivingEnemy(*c);
        c->brain()->Initialize();
        if (NinjaSkill_base* s = Action(c)->Skill_Action.Get()) s->CountDownTimer = kFarAway;
        return c;
    }
    static AIActionNinja* Action(ks::Character* c) { return c->gameObject().GetComponent<AIActionNinja>(); }
    template <class T>
    static T* Skill(ks::Character* c) {
        return c->gameObject().GetComponent<T>();
    }
    // Puffs in play now.
    int ActiveSmokes() const {
        int n = 0;
        for (const auto& s : smoke->SmokeList)
            if (s && s->activeSelf()) ++n;
        return n;
    }

    SmokeSkillPooling* smoke = nullptr;
    ObjectPoolManager* pools = nullptr;
};

}  // namespace ninja_test
