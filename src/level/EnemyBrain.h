#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIBrain.h"

// The brain of an enemy of this game: the framework's state machine, plus what the level asks of it.
// The player's target choice reads IsCanTarget, so a skill that hides an enemy (a ninja's camouflage)
// keeps it out of the soldier's aim by clearing IsCanBeTarget; a hit sets it again.
class EnemyBrain : public ks::AIBrain {
public:
    // Cleared while the enemy may not be aimed at.
    bool IsCanBeTarget = true;
    // The alert mark shown over the enemy when it becomes alert (may be absent).
    ks::Ref<ks::GameObject> alertMark;
    // Set by a disguise skill while the enemy is disguised: it then spots the player in the open
    // whatever its cone's opening.
    bool isDisguised = false;
    // The enemy's call for help (its call radius is read by every neighbour's scan), set by the call
    // itself when it wakes.
    ks::Ref<ks::AIAction> callTroop;
    // The cone light's colour: alert red when set, calm blue otherwise.
    bool lightAlert = false;

    // Whether the player may choose this enemy as its target.
    bool IsCanTarget() const { return IsCanBeTarget; }
};
