/*
 * Resolves anchors, pivot and offsets into a rectangle around the pivot and a map to canvas space.
 * Place stores both for one element from its parent's results, so a parent has to be placed before
 * its children. The canvas getters read those stored values, while PivotInParent and RectInParent
 * calculate from the current fields and store nothing.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace ks {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Insets of 10 left and 30 right with pivot 0.5 give a width delta of -40 and an x offset of 5
    // - 15 = -10.
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot sits between the insets: shift by the insets weighted by the pivot.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
}

void RectTransform::SetSize(Vec2 size) {
    // Reverses RectInParent: a width of 150 under a 200-wide parent with anchors 0 and 1 is stored
    // as -50. Setting rect_ as well makes GetSize right before the next layout.
    const Vec2 parent = lastParent_.size();
    sizeDelta = {size.x - parent.x * (anchorMax.x - anchorMin.x),
                 size.y - parent.y * (anchorMax.y - anchorMin.y)};
    rect_ = {{-size.x * pivot.x, -size.y * pivot.y}, {size.x * (1 - pivot.x), size.y * (1 - pivot.y)}};
}

Vec2 RectTransform::PivotInParent(const UiRect& parentRect) const {
    const Vec2 ps = parentRect.size();
    const Vec2 lo{parentRect.min.x + anchorMin.x * ps.x, parentRect.min.y + anchorMin.y * ps.y};
    const Vec2 hi{parentRect.min.x + anchorMax.x * ps.x, parentRect.min.y + anchorMax.y * ps.y};
    // The pivot also picks the point between the anchors: from -100 to 100, pivot 0.25 gives -50
    // before the offset.
    return {lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
            lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
}

UiRect RectTransform::RectInParent(const UiRect& parentRect) const {
    const Vec2 ps = parentRect.size();
    const Vec2 size{ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {{-size.x * pivot.x, -size.y * pivot.y}, {size.x * (1 - pivot.x), size.y * (1 - pivot.y)}};
}

void RectTransform::Place(const UiRect& parentRect, const UiMatrix& parentToCanvas) {
    lastParent_ = parentRect;
    rect_ = RectInParent(parentRect);
    const Transform& t = transform();
    toCanvas_ = parentToCanvas * UiMatrix::Place(PivotInParent(parentRect) + t.localPosition(),
                                                 t.localRotation(), t.localScale());
}

void RectTransform::PlaceAsRoot(Vec2 canvasSize) {
    lastParent_ = {{0, 0}, canvasSize};
    // The root's pivot and transform play no part: its rectangle starts at the canvas origin,
    // bottom-left.
    rect_ = {{0, 0}, canvasSize};
    toCanvas_ = UiMatrix{};
}

std::array<Vec2, 4> RectTransform::GetCanvasCorners() const {
    return {toCanvas_.Apply(rect_.min), toCanvas_.Apply({rect_.max.x, rect_.min.y}),
            toCanvas_.Apply(rect_.max), toCanvas_.Apply({rect_.min.x, rect_.max.y})};
}

UiRect RectTransform::GetCanvasBounds() const {
    const auto c = GetCanvasCorners();
    UiRect r{c[0], c[0]};
    for (const Vec2& p : c) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
    // Taking the point back into local space keeps this a test against an upright rectangle.
    return rect_.Contains(toCanvas_.Inverse().Apply(p));
}

RectTransform* RectTransform::Of(GameObject& object) {
    return object.GetComponent<RectTransform>();
}

}  // namespace ks
