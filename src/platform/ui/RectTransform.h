#pragma once
#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/UiMatrix.h"
#include "platform/ui/UiRect.h"

namespace ks {

class GameObject;

// The rectangle of an interface element inside its parent's rectangle, in canvas units (y up).
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); the pivot is the
// fraction of this rectangle that sits at the anchored position. The object's transform adds its
// local position, rotation and scale about the pivot, so transform tweens and clips move elements too.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Pivot offset from the anchors' reference point.
    Vec2 anchoredPosition;
    // Size minus the anchors' span: the plain size when both anchors meet.
    Vec2 sizeDelta{100.0f, 100.0f};
    // The size layout groups and fitters give this element, instead of what its content asks for.
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    // Left out of the parent's layout group.
    bool ignoreLayout = false;

    // Sets both anchors to one point (size is then sizeDelta).
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent's rectangle, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size (keeping anchors) as the parent last measured.
    void SetSize(Vec2 size);
    // Size as of the last layout, or as the anchors and sizeDelta give in the last parent size.
    Vec2 GetSize() const { return rect_.size(); }

    // The rectangle relative to the pivot, as of the last layout.
    const UiRect& rect() const { return rect_; }
    // Local space (pivot at the origin) to canvas space, as of the last layout.
    const UiMatrix& toCanvas() const { return toCanvas_; }
    // Corners in canvas space: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> GetCanvasCorners() const;
    // The canvas-space bounding box of the corners.
    UiRect GetCanvasBounds() const;
    // Whether a canvas point falls inside the (possibly turned) rectangle.
    bool ContainsCanvasPoint(Vec2 p) const;
    // The preferred size found by the last layout (content, layout group or preferred fields).
    Vec2 layoutPreferred() const { return preferred_; }

    // Where the pivot sits in a parent rectangle given relative to the parent's pivot.
    Vec2 PivotInParent(const UiRect& parentRect) const;
    // This element's rectangle (relative to its pivot) inside a parent rectangle.
    UiRect RectInParent(const UiRect& parentRect) const;
    // Places this element under a parent rectangle and parent map (done by the layout pass).
    void Place(const UiRect& parentRect, const UiMatrix& parentToCanvas);
    // Places a canvas root over the whole canvas.
    void PlaceAsRoot(Vec2 canvasSize);

    // The rectangle of an object, or null when it has none.
    static RectTransform* Of(GameObject& object);

private:
    friend class UiLayout;
    UiRect rect_{{-50, -50}, {50, 50}};
    UiMatrix toCanvas_;
    Vec2 preferred_;
    UiRect lastParent_{{0, 0}, {0, 0}};
};

}  // namespace ks
