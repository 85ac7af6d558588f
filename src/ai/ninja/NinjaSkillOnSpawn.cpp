/*
 * Carries the skill number of a spawn marker to the ninja actions of the spawned enemy, through a
 * listener held from Awake to destruction.
 */
#include "ai/ninja/NinjaSkillOnSpawn.h"

#include "ai/ninja/AIActionNinja.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"

void NinjaSkillOnSpawn::Give(ks::Character& enemy, int skill) {
    // Every ninja action on the enemy gets the same skill, as actions that disagreed would each
    // bring in a different skill component.
    for (AIActionNinja* action : enemy.gameObject().GetComponents<AIActionNinja>())
        action->Skill = AIActionNinja::SkillFromInt(skill);
}

void NinjaSkillOnSpawn::Awake() {
    GameManager* gm = gameObject().GetComponent<GameManager>();
    if (!gm) return;
    manager_ = gm;
    listener_ = gm->onEnemySpawned.Add(
        [](ks::Character& enemy, const EnemySpawnInfo& info) { Give(enemy, info.skillNinja); });
}

void NinjaSkillOnSpawn::OnDestroy() {
    if (GameManager* gm = manager_.Get()) gm->onEnemySpawned.Remove(listener_);
}
