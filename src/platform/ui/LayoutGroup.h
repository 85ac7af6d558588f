#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ks {

class RectTransform;

// Space kept free inside a layout group's rectangle, canvas units.
struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Where children sit in a group when they do not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Base of the components that place their object's children (active ones, unless they ignore
// layout). The layout pass asks for the group's preferred size, then lets it arrange the children in
// the size the group ends up with. Disabling the group leaves the children where they were.
class LayoutGroup : public Behaviour {
public:
    UiPadding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // The size the group needs for these children (their preferred sizes are already known).
    virtual Vec2 CalculatePreferred(const std::vector<RectTransform*>& children) const = 0;
    // Places the children inside a rectangle of `size`.
    virtual void Arrange(Vec2 size, const std::vector<RectTransform*>& children) const = 0;

    // Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 top, 0.5 middle, 1 bottom) share of
    // free space put before the children.
    Vec2 AlignmentFraction() const;
    // Gives a child an exact rectangle: `topLeft` measured from the parent's top-left corner (x right,
    // y down), anchored there so that the parent's later size changes do not move it.
    static void SetChildRect(RectTransform& child, Vec2 topLeft, Vec2 size);
};

}  // namespace ks
