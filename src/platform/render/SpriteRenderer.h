#pragma once
#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Renderer.h"

namespace ks {

// Draws one sprite at its object's transform (position, rotation and scale).
class SpriteRenderer : public Renderer {
public:
    // Sprite name ("fx/explosion_0"); empty draws a plain rectangle of the tint colour.
    std::string sprite;
    // The part of the image to show (pixels, top-left origin); the whole image when empty.
    std::optional<PixelRect> sourceRect;
    // The point of the sprite placed at the transform: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    // Tint multiplied into the image; its alpha is the sprite's opacity.
    Color color = Color::White();
    // Colour painted over the opaque pixels, with `fillPhase` in [0, 1] its strength (hurt flash).
    Color fillColor = Color::White();
    float fillPhase = 0.0f;
    // Size in world units before scaling; when empty, the image's pixels at `pixelsPerUnit`.
    std::optional<Vec2> size;
    float pixelsPerUnit = 64.0f;

    // The size this sprite is drawn at before the transform's scale.
    Vec2 GetDrawSize(SpriteSizes& sizes) const;
    // Changes the sprite (and forgets the source rect, which belonged to the old image).
    void SetSprite(std::string name) {
        sprite = std::move(name);
        sourceRect.reset();
    }

    void CollectCommands(const RenderContext& ctx) override;
};

}  // namespace ks
