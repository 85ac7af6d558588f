/*
 * Starts a particle system as a counted burst or as normal play. With the inherited Step, the list
 * counts this item as ended at its next update.
 */
#include "platform/framework/ParticlesFeedback.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace ks {

void ParticlesFeedback::Play(Vec2 position) {
    ParticleSystem* p = particles.Get();
    if (!p) return;
    if (moveToPosition) p->transform().SetPosition(position);
    if (emitCount > 0)
        p->Emit(emitCount);
    else
        p->Play();
}

void ParticlesFeedback::Stop() {
    if (ParticleSystem* p = particles.Get()) p->Stop();
}

}  // namespace ks
