/*
 * Polls the crazy flag until it holds while a skeleton is present, then swaps the skin once and
 * puts the burst effect where the boss stands.
 */
#include "bosses/boss3/Boss3ControlFx.h"

#include "bosses/BossAttackParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

void Boss3ControlFx::Update() {
    if (switched_ || !isCrazy || !isCrazy()) return;
    ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(gameObject());
    // Leaves switched_ unset, so the switch is tried again next frame.
    if (!s) return;
    switched_ = true;
    if (s->GetSkeleton().GetSkinName() == CrazySkin) return;
    if (!s->ApplySkin(CrazySkin)) {
        ks::Log::Warning("boss 3: the skeleton has no skin " + CrazySkin);
        return;
    }
    s->Update(0.0f);
    if (!DestroyPartical) return;
    if (ks::GameObject* fx = DestroyPartical()) {
        fx->transform().SetPosition(transform().position());
        fx->transform().SetRotation(0.0f);
        fx->SetActive(true);
    }
}
