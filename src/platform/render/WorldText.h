#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Renderer.h"

namespace ks {

// Text placed in the world at its object's position (damage numbers, labels over markers).
class WorldText : public Renderer {
public:
    WorldText() { sortingLayer = SortingLayers::WorldTop; }

    std::string text;
    // Line height in world units, multiplied by the object's vertical scale.
    float fontSize = 0.5f;
    Color color = Color::White();
    // Which end of the text sits on the object's position (vertically it is centred there).
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    void CollectCommands(const RenderContext& ctx) override;
};

}  // namespace ks
