#pragma once
#include "level/EnemyMoveType.h"

// What an enemy marker hands to the subsystems that finish an enemy it has just made (the brain's
// idle movement, the money drop, a ninja's skill), through GameManager::onEnemySpawned.
struct EnemySpawnInfo {
    EnemyMoveType moveType = EnemyMoveType::Random;
    int idEnemy = 0;
    // The catalogue's money the enemy drops when it dies.
    int moneyDrop = 0;
    int skillNinja = 0;
};
