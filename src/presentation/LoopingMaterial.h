#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class SpriteRenderer;
}

// Scrolls a sprite's texture upward: every frame the y of the texture offset grows by
// speedMove / 1000 (a fraction of the image, wrapped to [0, 1)), and the sprite shows the window of
// its image that starts at that offset. The image is a strip twice as tall as what is shown, its
// halves alike, so the wrap is seamless (flowing lava, a conveyor).
class LoopingMaterial : public ks::Behaviour {
public:
    ks::Ref<ks::SpriteRenderer> material;  // nothing scrolls while it is absent
    float speedMove = 10.0f;
    ks::Vec2 textureOffset{0.0f, 0.0f};

    void Update() override;
};
