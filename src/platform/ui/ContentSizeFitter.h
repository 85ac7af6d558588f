#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

// Sizes its element to what the content asks for (its layout group's or graphic's preferred size)
// on the chosen axes, every layout pass while enabled. Switched off, the element keeps the size it
// had, so a screen can fit once and then stop paying for it.
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace ks
