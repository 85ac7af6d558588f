/*
 * Alignment and placement helpers shared by the layout groups.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace ks {

Vec2 LayoutGroup::AlignmentFraction() const {
    // Relies on the enum's order, three per row: MiddleRight is 5, giving {1, 0.5}.
    const int i = static_cast<int>(childAlignment);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

void LayoutGroup::SetChildRect(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchor({0.0f, 1.0f});
    child.sizeDelta = size;
    // Negated because `topLeft` counts downwards and anchored positions upwards.
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -(topLeft.y + size.y * (1.0f - child.pivot.y))};
}

}  // namespace ks
