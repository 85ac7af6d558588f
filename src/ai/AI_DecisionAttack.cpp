/*
 * Narrows the inherited done check to one attack: the controller's chosen skill must also equal
 * this transition's index.
 */
#include "ai/AI_DecisionAttack.h"

#include "platform/core/GameObject.h"

bool AI_DecisionAttack::Decide() {
    // indexSkill is tested before it is called, because calling an empty std::function throws.
    return AI_DecisionToThink::Decide() && indexSkill && indexSkill() == index;
}
