/*
 * Helpers that act on a whole child object at once, its descendants included. An attack arms its
 * area with owner and damage, then switches it on and off for each pass; arming alone does not
 * make it live.
 */
#include "bosses/BossAreas.h"

#include "platform/anim/Animation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/GameObject.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace BossAreas {

void Switch(ks::GameObject* area, bool on) {
    if (!area) return;
    for (ks::DamageOnTouch* d : area->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
        // Off then on again: the damage forgets whom it hurt on the last pass.
        if (on) d->SetEnabled(false);
        d->SetEnabled(on);
    }
    // Colliders come after the damage components, so the list of those already hurt is cleared
    // before the area goes live.
    for (ks::Collider* c : area->GetComponentsInChildren<ks::Collider>(true)) c->SetEnabled(on);
}

bool IsLive(ks::GameObject* area) {
    if (!area) return false;
    for (ks::Collider* c : area->GetComponentsInChildren<ks::Collider>(true))
        if (c->enabled()) return true;
    return false;
}

void Arm(ks::GameObject* area, ks::GameObject& owner, int damage) {
    if (!area) return;
    for (ks::DamageOnTouch* d : area->GetComponentsInChildren<ks::DamageOnTouch>(true)) {
        d->SetOwner(&owner);
        d->damageCaused = damage;
        d->hurtsEachObjectOnce = true;
    }
}

void PlayEffect(ks::GameObject* effect, bool on) {
    if (!effect) return;
    // Shown before its particles play and hidden only after they are stopped.
    if (on) effect->SetActive(true);
    for (ks::ParticleSystem* p : effect->GetComponentsInChildren<ks::ParticleSystem>(true)) {
        if (on)
            p->Play();
        else
            p->Stop(true);
    }
    if (!on) effect->SetActive(false);
}

bool IsRotationKeyed(const ks::SkeletonData& data, const std::string& bone) {
    const int index = data.FindBone(bone);
    // A bone the skeleton lacks counts as not keyed.
    if (index < 0) return false;
    // Searches all animations, not just the playing one, because any of them could overwrite the
    // bone later.
    for (const auto& [name, animation] : data.animations)
        for (const ks::Timeline& t : animation.timelines)
            if (t.type == ks::TimelineType::BoneRotate && t.target == index) return true;
    return false;
}

}  // namespace BossAreas
