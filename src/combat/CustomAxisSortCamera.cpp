#include "combat/CustomAxisSortCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

void CustomAxisSortCamera::Awake() {
    ks::RenderSystem* render = engine().GetSystem<ks::RenderSystem>();
    if (!render || !gameObject().GetComponent<ks::Camera>()) {
        ks::Log::Warning("CustomAxisSortCamera on " + gameObject().name + " needs a camera and a renderer");
        return;
    }
    // The renderer draws lower depth first, where depth = dot(position, its axis); sprites farther
    // along our axis must come first, so it gets the axis reversed.
    render->sortAxis = -kAxisXY;
}
