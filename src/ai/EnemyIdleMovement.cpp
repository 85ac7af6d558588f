/*
 * Listens for marker spawns on the game manager beside it and fills in the spawned enemy's brain,
 * with one action for "Walk" and one for "Return" chosen by the marker's move type. On night
 * levels the same callback attaches the cone light. OnDestroy removes the listener through the
 * manager remembered in Awake.
 */
#include "ai/EnemyIdleMovement.h"

#include "ai/AIActionDoNothing.h"
#include "ai/AIActionMoveBackPatrol.h"
#include "ai/AIActionMoveBackToPos.h"
#include "ai/AIActionMovePatrol2D.h"
#include "ai/AIActionMoveToPositionRandomly.h"
#include "ai/EnemyLight.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"

namespace {

// The label given here is what AI_DecisionToThink::FindAction compares, so a decision can watch
// the added action by that name.
template <class T>
void AddTo(ks::AIBrain& brain, const char* state, const char* label) {
    auto* a = brain.gameObject().AddComponent<T>();
    a->label = label;
    brain.AddAction(state, a);
}

}  // namespace

// Meant to run once per enemy: each call adds new action components without looking for ones given
// earlier.
void EnemyIdleMovement::Give(ks::Character& enemy, EnemyMoveType moveType) {
    ks::AIBrain* brain = enemy.brain();
    if (!brain) return;
    switch (moveType) {
        case EnemyMoveType::Random:
            AddTo<AIActionMoveToPositionRandomly>(*brain, "Walk", "MoveToPositionRandomly");
            AddTo<AIActionMoveBackToPos>(*brain, "Return", "MoveBackToPos");
            break;
        case EnemyMoveType::FollowPath:
            AddTo<AIActionMovePatrol2D>(*brain, "Walk", "MovePatrol2D");
            AddTo<AIActionMoveBackPatrol>(*brain, "Return", "MoveBackPatrol");
            break;
        // A guard does not roam, but it still needs a way back to its post once something has
        // drawn it off.
        case EnemyMoveType::None:
            AddTo<AIActionDoNothing>(*brain, "Walk", "DoNothing");
            AddTo<AIActionMoveBackToPos>(*brain, "Return", "MoveBackToPos");
            break;
    }
}

void EnemyIdleMovement::Awake() {
    GameManager* gm = gameObject().GetComponent<GameManager>();
    if (!gm) return;
    manager_ = gm;
    // The raw gm capture holds because the manager itself owns the event that runs this listener.
    listener_ = gm->onEnemySpawned.Add([gm](ks::Character& enemy, const EnemySpawnInfo& info) {
        Give(enemy, info.moveType);
        // At night the cone of vision shows as a light, calm until the enemy hunts.
        if (LevelManager* level = gm->currentLevel.Get(); level && level->isNightMap)
            EnemyLight::Attach(enemy.gameObject());
    });
}

void EnemyIdleMovement::OnDestroy() {
    // If Awake found no manager, manager_ is empty and there is no listener to remove.
    if (GameManager* gm = manager_.Get()) gm->onEnemySpawned.Remove(listener_);
}
