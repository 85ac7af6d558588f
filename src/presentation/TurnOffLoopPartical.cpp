/*
 * Sets only the looping flag; the system is neither stopped nor restarted here.
 */
#include "presentation/TurnOffLoopPartical.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void TurnOffLoopPartical::TurnLoop(bool looping) {
    if (ks::ParticleSystem* p = gameObject().GetComponent<ks::ParticleSystem>()) p->looping = looping;
}
