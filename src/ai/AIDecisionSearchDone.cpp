/*
 * Tells whether a look-around has finished, from the body's sweep and the look-around action's
 * IsInit flag.
 */
#include "ai/AIDecisionSearchDone.h"

#include "ai/AIActionLookAround.h"
#include "combat/CharacterRotation2D.h"
#include "platform/core/GameObject.h"

bool AIDecisionSearchDone::Decide() {
    const auto* r = gameObject().GetComponent<CharacterRotation2D>();
    if (r && r->IsSearching()) return false;
    const auto* look = gameObject().GetComponent<AIActionLookAround>();
    // Before the sweep starts IsInit is still false, so a body that is not sweeping yet does not
    // pass as done.
    return look && look->IsInit;
}
