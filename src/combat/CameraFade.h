#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"

namespace ks {
class CameraController;
}

// Draws the camera controller's fade level (a teleport's fade to black) over the whole view, above
// the world and the night, under the interface. Sits on the camera beside its controller.
class CameraFade : public ks::Renderer {
public:
    CameraFade() { sortingLayer = ks::SortingLayers::WorldTop + 50; }

    ks::Color color = ks::Color::Black();
    // The controller whose fade is drawn (the one on this object when not set).
    ks::Ref<ks::CameraController> controller;

    // Opacity drawn now, in [0, 1].
    float Alpha() const;

    void Awake() override;
    void CollectCommands(const ks::RenderContext& ctx) override;
};
