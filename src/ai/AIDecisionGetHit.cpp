/*
 * Turns a hit on the enemy's health into a target, a faster turn and an alert for itself and its
 * idle neighbours. OnEnable subscribes OnHit to the health and OnDisable removes it; between them
 * IsGetHit remembers a hit until the state is left, and Decide reports it.
 */
#include "ai/AIDecisionGetHit.h"

#include <algorithm>

#include "ai/AIActionCallTroop.h"
#include "ai/EnemySight.h"
#include "combat/CharacterRotation2D.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

// A TimeDelay of 0.5 gives 4.5; a TimeDelay of 5 gives 0, which falls back to 1.
float AIDecisionGetHit::HitTurnSpeed(float timeDelay) {
    const float speed = 4.0f - timeDelay + 1.0f;
    return speed > 0.0f ? speed : 1.0f;
}

void AIDecisionGetHit::OnEnable() {
    IsGetHit = false;
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    // An id of 0 means not subscribed; the test keeps a second enable from adding the listener
    // twice.
    if (!health || hitListener_) return;
    hitListener_ = health->OnHit.Add([this](int, ks::GameObject*) { OnHit(); });
}

void AIDecisionGetHit::OnDisable() {
    IsGetHit = false;
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    // The listener captures this, so it must not stay on the health after this component is gone.
    if (health && hitListener_) health->OnHit.Remove(hitListener_);
    hitListener_ = 0;
}

void AIDecisionGetHit::OnHit() {
    ks::AIBrain* own = brain();
    ks::Character* player = EnemySight::Player();
    GameManager* gm = GameManager::Instance;
    if (!own || !player) return;
    // Faster, never slower: a body already tuned to turn quicker than the raise keeps its speed.
    if (!IsGetHit)
        if (auto* r = gameObject().GetComponent<CharacterRotation2D>())
            r->RotateToTarget = std::max(r->RotateToTarget, HitTurnSpeed(TimeDelay));
    own->target = &player->gameObject();
    if (gm) {
        // Loops over a copy, so a change to the game manager's list during the alerts cannot
        // disturb the iteration.
        const std::vector<ks::Ref<ks::Character>> living = gm->listCurrentEnemy;
        for (const ks::Ref<ks::Character>& ref : living) {
            ks::Character* e = ref.Get();
            ks::AIBrain* b = nullptr;
            AIActionCallTroop* call =
                e && &e->gameObject() != &gameObject() ? AIActionCallTroop::CallableOf(*e, &b) : nullptr;
            // Neighbours that already have a target are left to it.
            if (!call || b->target) continue;
            if (ks::Vec2::Distance(transform().position(), e->transform().position()) > call->RangeCommand)
                continue;
            EnemySight::AlertBrain(*b);
        }
    }
    // Set before the alert: if that leaves the state, OnExitState clears the flag and the next
    // state does not start with an old hit.
    IsGetHit = true;
    EnemySight::AlertBrain(*own);
}
