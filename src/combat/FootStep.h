#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class SpriteRenderer;
}

// One footprint on the ground: shown at full strength, it fades by Speed a second and then
// deactivates, ready for its controller to use again.
class FootStep : public ks::Behaviour {
public:
    ks::Ref<ks::SpriteRenderer> Image;
    float Speed = 1.0f;
    ks::Color C = ks::Color::White();

    void OnEnable() override;
    void Update() override;
};
