/*
 * Chooses one skill component for the ninja and passes the brain's hooks on to it. Initialization
 * finds or adds the component that matches Skill and sets it up; performing, entering and leaving
 * a state then go to the stored Skill_Action. Skill therefore has to be set before Initialization,
 * since a later change does not swap the component by itself.
 */
#include "ai/ninja/AIActionNinja.h"

#include "ai/ninja/NinjaSkill_Camo.h"
#include "ai/ninja/NinjaSkill_Hide.h"
#include "ai/ninja/NinjaSkill_Vanish.h"
#include "ai/ninja/NinjaSkill_talon.h"
#include "platform/core/GameObject.h"

namespace {

// A component already on the object is reused, so several ninja actions with the same skill share
// one component and its state.
template <class T>
NinjaSkill_base* FindOrAdd(ks::GameObject& object) {
    if (T* skill = object.GetComponent<T>()) return skill;
    return object.AddComponent<T>();
}

}  // namespace

// The range test relies on NONE being the last member and on the values having no gaps: 3 gives
// VANISH, while -1 and 5 give NONE.
AIActionNinja::SKILL AIActionNinja::SkillFromInt(int value) {
    if (value < 0 || value > static_cast<int>(SKILL::NONE)) return SKILL::NONE;
    return static_cast<SKILL>(value);
}

// The match is exact and case-sensitive, and out is left untouched for an unknown name, so the
// caller's default survives.
bool AIActionNinja::SkillFromName(const std::string& name, SKILL& out) {
    static const std::pair<const char*, SKILL> kNames[] = {{"hide", SKILL::HIDE},
                                                           {"camo", SKILL::CAMO},
                                                           {"talon", SKILL::TALON},
                                                           {"vanish", SKILL::VANISH},
                                                           {"none", SKILL::NONE}};
    for (const auto& [text, skill] : kNames)
        if (name == text) {
            out = skill;
            return true;
        }
    return false;
}

NinjaSkill_base* AIActionNinja::FindOrAddSkill() {
    ks::GameObject& object = gameObject();
    switch (Skill) {
        case SKILL::HIDE:
            return FindOrAdd<NinjaSkill_Hide>(object);
        case SKILL::CAMO:
            return FindOrAdd<NinjaSkill_Camo>(object);
        case SKILL::TALON:
            return FindOrAdd<NinjaSkill_talon>(object);
        case SKILL::VANISH:
            return FindOrAdd<NinjaSkill_Vanish>(object);
        case SKILL::NONE:
            break;
    }
    return nullptr;
}

bool AIActionNinja::IsCanTarget() const {
    const NinjaSkill_base* skill = Skill_Action.Get();
    // Without a skill nothing conceals the ninja, so it can be targeted.
    return !skill || skill->IsCanBeTarget();
}

void AIActionNinja::Initialization() {
    Skill_Action = FindOrAddSkill();
    // Actions sharing a skill each call this, so OnInit must bear repeats; NinjaSkill_Camo and
    // NinjaSkill_Hide return at once when already initialised.
    if (NinjaSkill_base* skill = Skill_Action.Get()) skill->OnInit();
}

void AIActionNinja::PerformAction() {
    if (NinjaSkill_base* skill = Skill_Action.Get()) skill->OnPerformAction();
}

void AIActionNinja::OnEnterState() {
    if (NinjaSkill_base* skill = Skill_Action.Get()) skill->OnEnterState();
}

void AIActionNinja::OnExitState() {
    if (NinjaSkill_base* skill = Skill_Action.Get()) skill->OnExitState();
}
