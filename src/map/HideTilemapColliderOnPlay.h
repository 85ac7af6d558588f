#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Renderer;
}

// Hides a tile map drawn only while authoring: its renderer is switched off when play starts.
class HideTilemapColliderOnPlay : public ks::Behaviour {
public:
    // The renderer that was switched off (found on this object at start).
    ks::Ref<ks::Renderer> colliderRenderer;

    void Start() override;
};
