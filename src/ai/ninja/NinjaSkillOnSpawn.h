#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
}
class GameManager;
struct EnemySpawnInfo;

// Sits beside the game manager and gives each ninja a marker spawns the marker's skill (before the
// ninja's brain first ticks, so the skill is set up with it). Enemies without the ninja action are
// left alone.
class NinjaSkillOnSpawn : public ks::Behaviour {
public:
    // Sets the ninja action of `enemy` (if it has one) to the skill numbered `skill`.
    static void Give(ks::Character& enemy, int skill);

    void Awake() override;
    void OnDestroy() override;

private:
    ks::Ref<GameManager> manager_;
    ks::ListenerList<ks::Character&, const EnemySpawnInfo&>::Id listener_ = 0;
};
