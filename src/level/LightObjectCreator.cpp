#include "level/LightObjectCreator.h"

#include "platform/core/GameObject.h"
#include "platform/render/Light2D.h"

void LightObjectCreator::UpdateInformation() {
    if (!markerLight) markerLight = gameObject().GetComponentInChildren<ks::Light2D>(true);
    ks::Light2D* light = markerLight.Get();
    if (!light) return;
    // Our lights cut into the darkness without a colour or a segment count; the radius is what shows.
    light->radius = range;
}
