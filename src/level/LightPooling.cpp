/*
 * Lends out lights from a growing list, using a light's own active flag as the only record of
 * whether it is taken.
 */
#include "level/LightPooling.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

LightPooling* LightPooling::Instant = nullptr;

namespace {
constexpr float kGlowSize = 1.6f;
}

void LightPooling::BuildLight(ks::GameObject& root) {
    auto* light = root.AddComponent<ks::Light2D>();
    // Half the glow's width, 0.8, so the light's reach matches the sprite drawn with it.
    light->radius = kGlowSize * 0.5f;
    auto* glow = root.AddComponent<ks::SpriteRenderer>();
    glow->sprite = "fx/light";
    glow->size = {kGlowSize, kGlowSize};
    glow->color = ks::Color::White().WithAlpha(0.5f);
    glow->sortingLayer = ks::SortingLayers::Effects;
}

void LightPooling::Awake() {
    Instant = this;
}

void LightPooling::OnDestroy() {
    // A newer instance may have replaced this one, and its pointer must survive.
    if (Instant == this) Instant = nullptr;
}

ks::Light2D* LightPooling::GetLight() {
    // A reused light comes back still inactive with its old settings; activate it before the next
    // call, or that call returns the same light.
    for (const auto& l : Lights)
        if (ks::Light2D* light = l.Get(); light && !light->gameObject().activeSelf()) return light;
    ks::GameObject* made = nullptr;
    if (engine().templates().Has(lightTemplate)) {
        made = engine().Instantiate(lightTemplate);
    } else {
        made = engine().scene().CreateObject("PooledLight");
        BuildLight(*made);
    }
    ks::Light2D* light = made ? made->GetComponent<ks::Light2D>() : nullptr;
    if (light) Lights.emplace_back(light);
    return light;
}

void LightPooling::ChangeColors(ks::Light2D* light, ks::Color color) {
    if (!light) return;
    // Only the hue changes: the glow keeps its own alpha, 0.5 as built by BuildLight.
    if (auto* glow = light->gameObject().GetComponent<ks::SpriteRenderer>())
        glow->color = color.WithAlpha(glow->color.a);
}
