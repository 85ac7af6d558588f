#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Button;
class OpacityGroup;
}  // namespace ks

// A button that punches (swells and springs back) when tapped and runs its one action when the
// punch ends. It takes no tap while punching, so a double tap runs the action once. The punch runs
// on real time: popups over a paused game punch too.
class ExtendButton : public ks::Behaviour {
public:
    ks::Ref<ks::Button> button;
    float delayAnim = 0.35f;
    ks::Vec2 vectorScale{0.1f, 0.1f};
    std::function<void()> baseAction;
    ks::Ref<ks::OpacityGroup> canvasGroup;
    bool isInited = false;

    // Replaces the action when one is given; nothing otherwise.
    void AddListener(std::function<void()> action);
    // The button takes taps or not; the opacity group (if any) is 1 or 0.7 to match.
    void SetInteraction(bool isInteraction);
    // Whether a punch is running.
    bool IsPunching() const { return punching_; }

    void Awake() override { InitButton(); }

private:
    void InitButton();
    void Punch();

    bool punching_ = false;
};
