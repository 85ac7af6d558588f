#include "ai/AIActionCallTroop.h"

#include "ai/EnemySight.h"
#include "level/EnemyBrain.h"
#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"

void AIActionCallTroop::Awake() {
    if (auto* b = gameObject().GetComponent<EnemyBrain>()) b->callTroop = this;
}

AIActionCallTroop* AIActionCallTroop::CallableOf(const ks::Character& enemy, ks::AIBrain** brain) {
    ks::AIBrain* b = enemy.brain();
    // Every neighbour scan asks this of every living enemy: the brain keeps the answer.
    const auto* own = dynamic_cast<const EnemyBrain*>(b);
    auto* call = own ? static_cast<AIActionCallTroop*>(own->callTroop.Get())
                     : enemy.gameObject().GetComponent<AIActionCallTroop>();
    if (!b || !call) return nullptr;
    if (brain) *brain = b;
    return call;
}

void AIActionCallTroop::PerformAction() {
    ks::AIBrain* own = brain();
    GameManager* gm = GameManager::Instance;
    const ks::Character* player = EnemySight::Player();
    if (!own || !own->target || !gm || !player) return;
    const ks::Vec2 here = transform().position();
    const ks::Vec2 p = player->transform().position();
    // A copy: a called brain's transition may change the list while we walk it.
    const std::vector<ks::Ref<ks::Character>> living = gm->listCurrentEnemy;
    for (const ks::Ref<ks::Character>& ref : living) {
        ks::Character* e = ref.Get();
        if (!e || &e->gameObject() == &gameObject()) continue;
        // The cheap test first: most of a level's enemies are far from the player.
        const ks::Vec2 there = e->transform().position();
        if (ks::Vec2::Distance(p, there) > kPlayerReach) continue;
        ks::AIBrain* b = nullptr;
        AIActionCallTroop* call = CallableOf(*e, &b);
        if (!call || ks::Vec2::Distance(here, there) > call->RangeCommand) continue;
        if (b->target) continue;
        const std::string state = b->currentStateName();
        if (state == EnemySight::kShoot || state == EnemySight::kChase) return;
        if (EnemySight::SeesPlayer(e->gameObject())) {
            b->TransitionToState(EnemySight::kShoot);
            return;
        }
        b->TransitionToState(EnemySight::CalledState(e->gameObject(), nameState));
    }
}
