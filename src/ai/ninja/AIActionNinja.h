#pragma once
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"

class NinjaSkill_base;

// The brain action that makes an enemy a ninja: it gives the ninja the skill named by Skill (adding
// the skill component when the template has none) and forwards its hooks to it. With NONE it does
// nothing. Put it last in each state, so that a skill that steers wins over the state's walking.
class AIActionNinja : public ks::AIAction {
public:
    enum class SKILL { HIDE = 0, CAMO = 1, TALON = 2, VANISH = 3, NONE = 4 };

    SKILL Skill = SKILL::NONE;
    ks::Ref<NinjaSkill_base> Skill_Action;

    // The skill of an authored number; NONE for a number outside the members.
    static SKILL SkillFromInt(int value);
    // The member's name in brain data ("hide", "camo", "talon", "vanish", "none"); false when unknown.
    static bool SkillFromName(const std::string& name, SKILL& out);

    // False while the skill conceals the ninja: the player's aim then passes it by.
    bool IsCanTarget() const;

    void Initialization() override;
    void PerformAction() override;
    void OnEnterState() override;
    void OnExitState() override;

private:
    NinjaSkill_base* FindOrAddSkill();
};
