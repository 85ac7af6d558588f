/*
 * Re-bases a nested canvas or particle effect on its layer's drawing order: layer order 60 with
 * addOrder 2 gives 62.
 */
#include "ui/layers/UIChildCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"

void UIChildCanvas::ResetOrder(int order) {
    if (auto* canvas = gameObject().GetComponent<ks::Canvas>()) {
        canvas->followParentOrder = false;
        canvas->sortingOrder = order + addOrder;
        return;
    }
    if (auto* particles = gameObject().GetComponent<ks::ParticleSystem>())
        particles->orderInLayer = order + addOrder;
}
