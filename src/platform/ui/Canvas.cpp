/*
 * Computes canvas scale and size for a screen, and resolves order and visibility through the chain
 * of parent canvases. Nested canvases take their scale from the root one, so they share its units.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace ks {

float Canvas::GetScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float t = std::fmin(std::fmax(matchWidthOrHeight, 0.0f), 1.0f);
    // Blending the logarithms makes opposite ratios cancel: twice the reference width and half its
    // height at match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    return std::exp2(w + (h - w) * t);
}

Vec2 Canvas::GetCanvasSize(Vec2 screen) const {
    const float s = GetRootCanvas().GetScaleFactor(screen);
    return screen / s;
}

Canvas* Canvas::GetParentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

const Canvas& Canvas::GetRootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* p = c->GetParentCanvas()) c = p;
    return *c;
}

int Canvas::GetEffectiveOrder() const {
    const Canvas* parent = GetParentCanvas();
    if (!parent || !followParentOrder) return sortingOrder;
    // Offsets add up along the chain until a canvas uses its own sortingOrder.
    return parent->GetEffectiveOrder() + addOrder;
}

bool Canvas::IsShown() const {
    for (const Canvas* c = this; c; c = c->GetParentCanvas())
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

}  // namespace ks
