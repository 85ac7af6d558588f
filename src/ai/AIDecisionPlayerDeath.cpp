/*
 * True whenever EnemySight::Player() gives no player.
 */
#include "ai/AIDecisionPlayerDeath.h"

#include "ai/EnemySight.h"
#include "platform/core/GameObject.h"

bool AIDecisionPlayerDeath::Decide() {
    return EnemySight::Player() == nullptr;
}
