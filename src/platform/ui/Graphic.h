#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/ui/UiPainter.h"

namespace ks {

class RectTransform;

// Something an interface element shows (an image, a label, a skeleton). It draws into its
// element's rectangle; when it is a raycast target, presses on that rectangle stop at it.
class Graphic : public Behaviour {
public:
    // Tint; its alpha is the element's own opacity.
    Color color = Color::White();
    // Presses on this graphic's rectangle hit it (and go to the controls above it).
    bool raycastTarget = true;
    // Set by the control that owns the graphic (a button's pressed or disabled look), multiplied
    // into `color`, so that code setting `color` and the control's look do not fight.
    Color stateTint = Color::White();

    // The colour drawn: `color` with the control's look.
    Color GetDrawColor() const { return color * stateTint; }

    // Draws into the element's rectangle; called once a frame for shown elements.
    virtual void Draw(UiPainter& painter, const RectTransform& rect) = 0;
    // The size its content asks for, given the width it will have (text wraps to it). Empty
    // when the graphic has no preference and the element's own size stands. `pixelsPerUnit` is the
    // screen scale, so text measures as drawn.
    virtual std::optional<Vec2> GetPreferredSize(UiPainter::Services& services, float pixelsPerUnit,
                                                 float width) {
        (void)services;
        (void)pixelsPerUnit;
        (void)width;
        return std::nullopt;
    }
};

}  // namespace ks
