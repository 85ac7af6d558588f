#pragma once
#include "level/EnemyMoveType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"

namespace ks {
class Character;
}
class GameManager;
struct EnemySpawnInfo;

// Sits beside the game manager and gives each enemy a marker spawns the idle movement of the marker's
// kind: in the brain's "Walk" state a roam, a patrol or a standing guard, and in its "Return" state
// the way back (to the spawn point, or to the patrol path). On a night level each such enemy also
// gets the light of its cone of vision.
class EnemyIdleMovement : public ks::Behaviour {
public:
    // Adds the two actions of `moveType` to the enemy's brain (nothing for an unknown kind or an
    // enemy without a brain).
    static void Give(ks::Character& enemy, EnemyMoveType moveType);

    void Awake() override;
    void OnDestroy() override;

private:
    ks::Ref<GameManager> manager_;
    ks::ListenerList<ks::Character&, const EnemySpawnInfo&>::Id listener_ = 0;
};
