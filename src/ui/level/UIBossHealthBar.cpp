#include "ui/level/UIBossHealthBar.h"

#include <algorithm>

#include "platform/ui/Image.h"

void UIBossHealthBar::UpdateBar(int index, float current, float minimum, float maximum, bool /*show*/) {
    // Only the health bar; the weapon bars of a character have no place on the HUD.
    if (index != 0 || !fill) return;
    const float span = maximum - minimum;
    fill->fillAmount = span > 0.0f ? std::clamp((current - minimum) / span, 0.0f, 1.0f) : 0.0f;
}

float UIBossHealthBar::GetFill() const {
    return fill ? fill->fillAmount : 0.0f;
}
