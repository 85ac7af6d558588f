#pragma once
#include "platform/core/Behaviour.h"

// The marker of the level's boss: once no enemy is alive and the player is within
// rangeToActiveSpawn, it creates the boss, shows it and removes itself.
class BossCreator : public ks::Behaviour {
public:
    int indexBoss = 0;
    float rangeToActiveSpawn = 5.0f;
    float counterDistance = 0.0f;
    bool isSpawned = false;

    // Spawns the boss when the level is clear and the player near (called by the level each frame).
    void UpdateFrame();

private:
    bool reportedBadIndex_ = false;
};
