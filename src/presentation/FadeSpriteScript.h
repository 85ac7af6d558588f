#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class SpriteRenderer;
class Tween;
}  // namespace ks

// Fades a sprite from startColor to colorToFade over fadeDuration after delayTime: when it starts
// and each later time it is enabled, one fade per showing (the first enable and the start are the
// same showing).
class FadeSpriteScript : public ks::Behaviour {
public:
    ks::Ref<ks::SpriteRenderer> sprite;  // the object's own when not set
    ks::Color startColor = ks::Color::White();
    ks::Color colorToFade = ks::Color::White().WithAlpha(0.0f);
    float fadeDuration = 1.0f;
    float delayTime = 0.0f;

    // Fades started so far (one per showing).
    int fadesStarted() const { return fadesStarted_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade();

    std::shared_ptr<ks::Tween> tween_;
    bool started_ = false;
    int fadesStarted_ = 0;
};
