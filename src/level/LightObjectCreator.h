#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class Light2D;
}

// A light placed on the level: the settings of the light found under the marker.
class LightObjectCreator : public ks::Behaviour {
public:
    ks::Color colorLight = ks::Color::White();
    float range = 3.0f;
    ks::Ref<ks::Light2D> markerLight;
    int segment = 32;

    // Finds (once) the light under the marker and gives it this marker's radius and colour.
    void UpdateInformation();
};
