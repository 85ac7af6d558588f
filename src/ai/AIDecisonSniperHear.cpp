/*
 * Keeps a sniper's detection true through its turn, then leaves the answer to its cone; without a
 * rotation component the cone alone decides.
 */
#include "ai/AIDecisonSniperHear.h"

#include "ai/EnemySight.h"
#include "combat/CharacterRotation2D.h"
#include "platform/core/GameObject.h"
#include "platform/framework/ConeOfVision2D.h"

bool AIDecisonSniperHear::Decide() {
    const auto* r = gameObject().GetComponent<CharacterRotation2D>();
    if (r && !r->IsFacing()) return true;
    const ks::ConeOfVision2D* cone = EnemySight::ConeOf(gameObject());
    return cone && cone->HasVisibleTarget();
}
