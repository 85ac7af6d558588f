#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/ViewTransform.h"

namespace ks {

class Scene;

// An orthographic camera. Its position is its object's world position; the view does not turn with the
// object's rotation (the game is seen straight from above with north up). The width follows from the
// viewport's aspect.
class Camera : public Behaviour {
public:
    // Half the view height in world units.
    float orthographicSize = 10.0f;
    // Colour the frame is cleared to before anything is drawn.
    Color backgroundColor = Color::FromBytes(24, 26, 32);

    // The view for a viewport of `viewportPixels` (width, height).
    ViewTransform GetView(Vec2 viewportPixels) const;
    // Width over height of a viewport.
    static float Aspect(Vec2 viewportPixels) {
        return viewportPixels.y > 0 ? viewportPixels.x / viewportPixels.y : 1.0f;
    }
    // The world point under a screen pixel (origin top-left, y down) of a viewport.
    Vec2 ScreenToWorld(Vec2 screen, Vec2 viewportPixels) const {
        return GetView(viewportPixels).ScreenToWorld(screen);
    }
    // The screen pixel of a world point in a viewport.
    Vec2 WorldToScreen(Vec2 world, Vec2 viewportPixels) const {
        return GetView(viewportPixels).WorldToScreen(world);
    }

    // The main camera: the first active, enabled camera on an object tagged "MainCamera", else the first
    // active, enabled camera; null when the scene has none.
    static Camera* Main(const Scene& scene);
};

}  // namespace ks
