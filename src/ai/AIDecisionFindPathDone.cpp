/*
 * True when no route is being walked; an enemy without a path follower counts as done.
 */
#include "ai/AIDecisionFindPathDone.h"

#include "map/CharacterPathfinder2D.h"
#include "platform/core/GameObject.h"

bool AIDecisionFindPathDone::Decide() {
    const auto* route = gameObject().GetComponent<CharacterPathfinder2D>();
    return !route || !route->IsMoving;
}
