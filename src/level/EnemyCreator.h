#pragma once
#include <vector>

#include "level/EnemyMoveType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {
class Character;
}

// A marker of one enemy of the level: when the player comes within rangeToActiveSpawn it creates
// its enemy from the catalogue, configures it, adds it to the living-enemy list and removes itself.
class EnemyCreator : public ks::Behaviour {
public:
    EnemyMoveType moveType = EnemyMoveType::Random;
    int idEnemy = 0;
    float rangeToActiveSpawn = 5.0f;
    // Patrol points (world) for FollowPath.
    std::vector<ks::Vec2> path;
    float counterDistance = 0.0f;
    bool isSpawned = false;
    // Facing, clockwise from straight up.
    int StartAngle = 0;
    float Speed_Search = 10.0f;
    int Search_Angle = 30;
    float Vision_Radius = 6.0f;
    int Vision_Angle = 30;
    int Skill_ninja = 0;
    int levelEnemy = 0;

    // The facing as a counter-clockwise angle from +x: 90 - StartAngle.
    float Start_Angle() const;

    // Spawns the enemy when the player is near enough (called by the level each frame).
    void UpdateFrame();

private:
    void Spawn(ks::Character& enemy);
    bool reportedBadId_ = false;
};
