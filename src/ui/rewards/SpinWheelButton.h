#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class GameObject;
}  // namespace ks

// The map tab's wheel button (BtnSpinWheel): opens the wheel, and carries a mark while today's free
// spin waits.
class SpinWheelButton : public ks::Behaviour {
public:
    ks::Ref<ks::Button> button;
    ks::Ref<ks::GameObject> objMark;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Shows the mark when the free spin is there.
    void RefreshMark();

private:
    float counter_ = 0.0f;
};
