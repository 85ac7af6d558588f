#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {

// The root of a drawn interface layer. Canvases draw in sorting order (higher on top; equal orders
// in scene order) after the world, and pointer presses are offered to them top first. A canvas
// under another canvas draws as its own layer: by default at its parent's order plus `addOrder`,
// so a child canvas moves with the layer it belongs to. Disabling the canvas hides it and its
// elements; input additionally needs an enabled UiInputReceiver on the canvas object.
class Canvas : public Behaviour {
public:
    // Sorting order of a root canvas, or of a child canvas that does not follow its parent.
    int sortingOrder = 0;
    // A child canvas follows its parent's order (plus addOrder) unless this is false.
    bool followParentOrder = true;
    int addOrder = 0;
    // The resolution the layout is authored for; the canvas is scaled to fit the screen, matching
    // the width (0), the height (1) or a blend of both (between, on a log scale).
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit on a screen of this size.
    float GetScaleFactor(Vec2 screen) const;
    // The canvas size in canvas units on a screen of this size.
    Vec2 GetCanvasSize(Vec2 screen) const;
    // The nearest canvas above this one, or null for a root canvas.
    Canvas* GetParentCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    const Canvas& GetRootCanvas() const;
    // The order it draws at, following parents as configured.
    int GetEffectiveOrder() const;
    // True when it and every canvas above it are enabled and active.
    bool IsShown() const;
};

}  // namespace ks
