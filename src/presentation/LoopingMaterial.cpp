#include "presentation/LoopingMaterial.h"

#include <cmath>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

void LoopingMaterial::Update() {
    ks::SpriteRenderer* look = material.Get();
    if (!look) return;
    float y = textureOffset.y + speedMove / 1000.0f;
    y -= std::floor(y);
    textureOffset.y = y;
    // Without the image's size (headless runs without images) the offset still runs; only the
    // window needs the pixels.
    ks::RenderSystem* render = engine().GetSystem<ks::RenderSystem>();
    if (!render || look->sprite.empty()) return;
    const std::optional<ks::SpriteSizes::Size> size = render->spriteSizes().Get(look->sprite);
    if (!size || size->height < 2) return;
    const int window = size->height / 2;
    look->sourceRect =
        ks::PixelRect{0, static_cast<int>(y * static_cast<float>(window)), size->width, window};
}
