#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// Makes ice patches where it stands (a level's ice marker makes one when the level starts).
class SpawIce : public ks::Behaviour {
public:
    // Template of the patch.
    std::string IceSpot = "IcePatch";
    // Makes one on Start.
    bool spawnOnStart = true;
    // Given to each patch made, when positive (the template's own values otherwise).
    float SlowPercent = 0.0f;
    float Life_time = 0.0f;

    // A patch at this object's position, unrotated; null without its template.
    ks::GameObject* CallSpawIce();

    void Start() override;
};
