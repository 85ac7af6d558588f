#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/framework/HealthBarTarget.h"

namespace ks {
class Image;
}

// The boss's health bar on the HUD: the boss's health component drives it (bar 0) and it fills
// its image from the left.
class UIBossHealthBar : public ks::Behaviour, public ks::HealthBarTarget {
public:
    ks::Ref<ks::Image> fill;

    void UpdateBar(int index, float current, float minimum, float maximum, bool show) override;
    // The part of the bar that shows, 0 to 1.
    float GetFill() const;
};
