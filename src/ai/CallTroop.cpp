/*
 * Subscribes to the health's kill event while enabled and, on a kill, goes through the manager's
 * current enemies to send idle neighbours toward the body. AIActionCallTroop::CallableOf supplies
 * both the call action, which holds the radius, and the brain to redirect.
 */
#include "ai/CallTroop.h"

#include "ai/AIActionCallTroop.h"
#include "ai/EnemySight.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"

void CallTroop::OnEnable() {
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    // A nonzero id means it is already subscribed, so a repeated enable cannot call the neighbours
    // twice.
    if (!health || killListener_) return;
    killListener_ = health->OnKill.Add([this] { CallNeighbours(); });
}

void CallTroop::OnDisable() {
    ks::Health* health = gameObject().GetComponent<ks::Health>();
    if (health && killListener_) health->OnKill.Remove(killListener_);
    killListener_ = 0;
}

void CallTroop::CallNeighbours() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    const ks::Vec2 body = transform().position();
    // A copy, so the walk stays valid even if a transition below changes the manager's list.
    const std::vector<ks::Ref<ks::Character>> living = gm->listCurrentEnemy;
    for (const ks::Ref<ks::Character>& ref : living) {
        ks::Character* e = ref.Get();
        ks::AIBrain* b = nullptr;
        AIActionCallTroop* call =
            e && &e->gameObject() != &gameObject() ? AIActionCallTroop::CallableOf(*e, &b) : nullptr;
        // b stays null for an empty reference and for this body itself, so call has to be tested
        // before b->target is read.
        if (!call || b->target) continue;
        if (ks::Vec2::Distance(body, e->transform().position()) > call->RangeCommand) continue;
        // The target is set before the transition, so the state being entered already finds it.
        b->target = &gameObject();
        b->TransitionToState(EnemySight::CalledState(e->gameObject(), EnemySight::kChase));
    }
}
