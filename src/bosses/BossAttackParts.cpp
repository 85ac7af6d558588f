/*
 * Null-tolerant lookups shared by the boss attacks, so that an attack can run on a boss lacking a
 * skeleton, an animation or a target. Nothing is cached; each call asks the boss or the action
 * again.
 */
#include "bosses/BossAttackParts.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIAction.h"
#include "platform/framework/AIBrain.h"

namespace BossAttackParts {

ks::SkeletonAnimation* SkeletonOf(ks::GameObject& boss) {
    ks::SkeletonRenderer* r = boss.GetComponentInChildren<ks::SkeletonRenderer>(true);
    // The pointer is borrowed from the renderer, which the caller must not outlive.
    return r ? r->GetAnimation().get() : nullptr;
}

ks::SkeletonAnimation* SkeletonWith(ks::GameObject& boss, const std::string& animation) {
    ks::SkeletonAnimation* s = SkeletonOf(boss);
    if (!s || !s->GetSkeleton().GetData().FindAnimation(animation)) return nullptr;
    return s;
}

bool HasEvent(const ks::SkeletonAnimation& skeleton, const std::string& animation, const std::string& event) {
    const ks::SkeletonData& data = skeleton.GetSkeleton().GetData();
    const ks::Animation* a = data.FindAnimation(animation);
    const int index = data.FindEvent(event);
    // Event keys store an index, not a name, so the name is resolved once here; an unknown
    // animation or event is simply false.
    if (!a || index < 0) return false;
    for (const ks::EventKey& key : a->events)
        if (key.eventIndex == index) return true;
    return false;
}

void PlayIfChanged(ks::SkeletonAnimation* skeleton, int track, const std::string& animation, bool loop) {
    if (!skeleton || !skeleton->GetSkeleton().GetData().FindAnimation(animation)) return;
    auto current = skeleton->GetState().GetCurrent(track);
    // An ended animation of the same name is started again, while one still running is left alone
    // so that calling this every frame does not restart it.
    if (current && !current->IsEnded() && current->GetAnimationName() == animation) return;
    skeleton->SetAnimation(track, animation, loop);
}

ks::GameObject* TargetOf(const ks::AIAction& action) {
    ks::AIBrain* b = action.brain();
    return b ? b->target.Get() : nullptr;
}

float FrameTime(const ks::AIAction& action) {
    return action.engine().time().deltaTime;
}

}  // namespace BossAttackParts
