#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

// Put on the level's camera: sprites of the same layer and order are drawn in the order of their
// position along a slanted axis, those farther along it first, so that a character standing lower
// on the screen overlaps one standing above it.
class CustomAxisSortCamera : public ks::Behaviour {
public:
    // The axis (x, y, z). Everything we draw lies at z 0, so only x and y order sprites.
    static constexpr ks::Vec2 kAxisXY{0.0f, 0.5f};
    static constexpr float kAxisZ = -0.25f;

    // Hands the axis to the renderer (the drawing order is the renderer's, one for every camera).
    // Without a camera on the object or a renderer in the engine it does nothing but log a line.
    void Awake() override;
};
