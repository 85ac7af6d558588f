#include "platform/render/NightOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Light2D.h"

namespace ks {

void NightOverlay::CollectCommands(const RenderContext& ctx) {
    if (color.a <= 0.0f) return;
    DarknessCommand dark;
    dark.color = color;
    for (Light2D* light : gameObject().scene().FindObjectsOfType<Light2D>()) {
        if (!light->isActiveAndEnabled()) continue;
        LightShape s = light->GetShape();
        if (s.radius <= 0.0f || s.intensity <= 0.0f) continue;
        if (!ctx.visible.Expanded(s.radius).Contains(s.center)) continue;
        dark.lights.push_back(s);
    }
    // The overlay covers the view wherever the object is, so it sorts as one flat layer.
    ctx.Push(DrawSpace::World, sortingLayer, orderInLayer, 0.0f, std::move(dark));
}

}  // namespace ks
