/*
 * Lends out smoke puffs, reusing an inactive one before copying the template.
 */
#include "level/SmokeSkillPooling.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

SmokeSkillPooling* SmokeSkillPooling::instant = nullptr;

void SmokeSkillPooling::Awake() {
    instant = this;
}

void SmokeSkillPooling::OnDestroy() {
    // Another instance may have woken since and taken the pointer; it must keep it.
    if (instant == this) instant = nullptr;
}

// A puff counts as free while inactive, so the taker has to activate it before the next call, or
// the same puff is lent twice.
ks::GameObject* SmokeSkillPooling::GetSmoke() {
    for (const ks::Ref<ks::GameObject>& entry : SmokeList) {
        ks::GameObject* smoke = entry.Get();
        if (smoke && !smoke->activeSelf()) return smoke;
    }
    if (NinjaSkillFX.empty() || !engine().templates().Has(NinjaSkillFX)) {
        if (!reportedMissing_) ks::Log::Warning("smoke: no template \"" + NinjaSkillFX + "\" for a puff");
        reportedMissing_ = true;
        return nullptr;
    }
    ks::InstantiateParams params;
    params.position = transform().position();
    params.parent = &transform();
    params.active = false;
    ks::GameObject* smoke = engine().Instantiate(NinjaSkillFX, params);
    if (!smoke) return nullptr;
    smoke->SetActive(false);
    SmokeList.emplace_back(smoke);
    return smoke;
}
