/*
 * Builds a camera's view from its position and half height, and picks a scene's main camera.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace ks {

ViewTransform Camera::GetView(Vec2 viewportPixels) const {
    ViewTransform v;
    v.center = transform().position();
    v.halfHeight = orthographicSize;
    v.viewport = viewportPixels;
    return v;
}

Camera* Camera::Main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : scene.FindObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // Only a fallback: a tagged camera later in the list still wins.
        if (!first) first = c;
    }
    return first;
}

}  // namespace ks
