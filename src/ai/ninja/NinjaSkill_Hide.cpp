#include "ai/ninja/NinjaSkill_Hide.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/Health.h"
#include "platform/render/ParticleSystem.h"

ks::AIBrain* NinjaSkill_Hide::_brain() const {
    ks::Character* c = Char.Get();
    return c ? c->brain() : nullptr;
}

void NinjaSkill_Hide::OnInit() {
    if (initialized()) return;
    NinjaSkill_Hiding::OnInit();
    Char = OwnCharacter();
    TakePooled();
    // The first change comes at a random moment, so that ninjas placed together do not blink as one.
    const float longest = std::min(TimeOut, LifeTimeSkill);
    float first = engine().random().Range(0.0f, std::max(0.0f, longest));
    if (first >= longest) first = 0.0f;
    CountDownTimer = first;
}

void NinjaSkill_Hide::TakePooled() {
    if (HideTemplate) return;
    ObjectPoolManager* pools = Pools();
    ks::GameObject* cover = pools ? pools->getHideObject() : nullptr;
    if (!cover) return;
    cover->SetActive(false);
    HideTemplate = cover;
    if (!HidePartical) HidePartical = cover->GetComponentInChildren<ks::ParticleSystem>(true);
}

void NinjaSkill_Hide::ReturnPooled() {
    ObjectPoolManager* pools = Pools();
    // The puff of particles belongs to the cover: it goes back with it.
    if (HidePartical && HideTemplate && HidePartical->transform().IsChildOf(&HideTemplate->transform()))
        HidePartical.Reset();
    ReturnOnce(HideTemplate, pools ? &pools->hideObject : nullptr);
}

void NinjaSkill_Hide::ShowHidden(bool hidden) {
    if (ks::ParticleSystem* p = HidePartical.Get(); p && p->isActiveAndEnabled()) p->Play();
    if (swap_ != 0) StopRoutine(swap_);
    swap_ = isActiveAndEnabled() ? StartRoutine(I_Swap(hidden)) : 0;
}

ks::Routine NinjaSkill_Hide::I_Swap(bool hidden) {
    co_await ks::WaitForSeconds{kSwapDelay};
    swap_ = 0;
    SetModelVisible(!hidden);
    if (ks::GameObject* cover = HideTemplate.Get()) {
        PlaceCover();
        cover->SetActive(hidden);
    }
}

void NinjaSkill_Hide::PlaceCover() {
    ks::GameObject* cover = HideTemplate.Get();
    if (!cover) return;
    cover->transform().SetPosition(transform().position());
    if (ks::Character* c = Char.Get())
        cover->transform().SetRotation(c->modelObject().transform().rotation());
}

void NinjaSkill_Hide::KeepUpWithNinja() {
    if (ks::GameObject* cover = HideTemplate.Get(); cover && cover->activeSelf()) PlaceCover();
}

void NinjaSkill_Hide::OnEnterState() {
    // The state stays as it is; only its look is put right again.
    if (swap_ == 0) SetModelVisible(!IsHide());
}

void NinjaSkill_Hide::OnDeath() {
    if (swap_ != 0) StopRoutine(swap_);
    swap_ = 0;
    ResetInSight();
}

void NinjaSkill_Hide::OnEnable() {
    swap_ = 0;  // a swap under way went with the routines when it went out of play
    NinjaSkill_Hiding::OnEnable();
}

void NinjaSkill_Hide::OnDisable() {
    swap_ = 0;  // its routines stop with it
    NinjaSkill_Hiding::OnDisable();
}
