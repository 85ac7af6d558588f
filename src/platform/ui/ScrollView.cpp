/*
 * Moves a content rectangle behind a view, driven by drags, inertia and normalized positions. The
 * drag events place the content from the pointer; LateUpdate measures its speed meanwhile and
 * afterwards coasts or pulls it back. Both ask CalculateOffset how far a move would leave the
 * allowed range. Moves made here go through SetContentPosition, which holds the axes that are
 * switched off and raises onValueChanged.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace ks {
namespace {

// How far a drag past the end shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize without reaching it: in a view of 100, a pull of 100 shows about 35.5
    // and one of 1000 about 84.6.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped approach of `target` that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the target from below or above; it then lands there and stops.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Set(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

UiRect ScrollView::GetViewBounds() const {
    RectTransform* v = View();
    return v ? v->rect() : UiRect{};
}

// In the same space as GetViewBounds, relative to the view's pivot, taking the content as a direct
// child of the view. The content's own rotation and scale are left out.
UiRect ScrollView::GetContentBounds() const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c) return {};
    // Worked out from the content's values rather than the last layout, so moves show at once.
    const Vec2 at = c->PivotInParent(v->rect()) + c->transform().localPosition();
    const UiRect r = c->RectInParent(v->rect());
    return {at + r.min, at + r.max};
}

// Gives the correction to add after a move by delta so that the content still covers the view.
// With the view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20 and one of -250
// gives 50.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movement == Movement::Unrestricted || !content) return offset;
    const UiRect view = GetViewBounds();
    UiRect c = GetContentBounds();
    c.min += delta;
    c.max += delta;
    const Vec2 pivot = content->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Get(c.min, axis), hi = Get(c.max, axis);
        const float spare = Get(view.size(), axis) - (hi - lo);
        // Content smaller than the view is held where its pivot puts it.
        if (spare > 0) {
            // Content of 60 in a view of 100 with pivot 0.5 is widened by 20 on each side, so only
            // the centred position needs no offset.
            lo -= spare * Get(pivot, axis);
            hi += spare * (1.0f - Get(pivot, axis));
        }
        if (lo > Get(view.min, axis))
            Set(offset, axis, Get(view.min, axis) - lo);
        else if (hi < Get(view.max, axis))
            Set(offset, axis, Get(view.max, axis) - hi);
    }
    return offset;
}

// 0 lines up the left or bottom edges, 1 the right or top ones: with 200 hidden and 50 of it
// before the view's left edge, x is 0.25. Content pulled past an end gives values outside 0 to 1.
Vec2 ScrollView::GetNormalizedPosition() const {
    const UiRect view = GetViewBounds(), c = GetContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Get(c.size(), axis) - Get(view.size(), axis);
        if (hidden > 1e-4f) Set(out, axis, (Get(view.min, axis) - Get(c.min, axis)) / hidden);
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const UiRect view = GetViewBounds(), b = GetContentBounds();
    Vec2 p = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Get(b.size(), axis) - Get(view.size(), axis);
        const float wantedMin = Get(view.min, axis) - Get(position, axis) * std::fmax(hidden, 0.0f);
        Set(p, axis, Get(p, axis) + wantedMin - Get(b.min, axis));
    }
    SetContentPosition(p);
}

void ScrollView::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({GetNormalizedPosition().x, v});
}

void ScrollView::SetHorizontalNormalizedPosition(float h) {
    SetNormalizedPosition({h, GetNormalizedPosition().y});
}

bool ScrollView::HandlesDrag(Vec2 delta) const {
    if (horizontal && vertical) return true;
    // An exact diagonal counts as vertical, so a horizontal view and a vertical one never claim
    // the same drag.
    if (horizontal) return std::fabs(delta.x) > std::fabs(delta.y);
    if (vertical) return std::fabs(delta.y) >= std::fabs(delta.x);
    return false;
}

void ScrollView::OnUiPointerDown(const UiPointerEvent&) {
    velocity_ = {};
}

void ScrollView::OnUiBeginDrag(const UiPointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down, so the content stays under it from the first move.
    pointerStart_ = e.pressPosition;
    contentStart_ = content->anchoredPosition;
    onBeginDrag.Invoke();
}

void ScrollView::OnUiDrag(const UiPointerEvent& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    // Measured from the start of the drag rather than added up per event, so the content is back
    // under the finger after a pull past the end.
    const Vec2 move = e.position - pointerStart_;
    Vec2 p = contentStart_ + Vec2{horizontal ? move.x : 0.0f, vertical ? move.y : 0.0f};
    const Vec2 offset = CalculateOffset(p - c->anchoredPosition);
    p += offset;
    // Any offset has just brought p to the edge. Taking away its damped form leaves the content a
    // little past the end: 20 too far in a view of 100 shows about 9.9.
    if (movement == Movement::Elastic) {
        const Vec2 view = GetViewBounds().size();
        if (offset.x != 0) p.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0) p.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(p);
}

void ScrollView::OnUiEndDrag(const UiPointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    // Raised before the speed is dropped, as PageScroll judges a flick by it.
    onEndDrag.Invoke(velocity_);
    if (!inertia) velocity_ = {};
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Moves made while disabled must not be read as speed afterwards.
    hasPrevious_ = false;
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = engine().time().unscaledDeltaTime;
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 p = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float v = Get(velocity_, axis);
            if (movement == Movement::Elastic && Get(offset, axis) != 0) {
                Set(p, axis, SmoothDamp(Get(p, axis), Get(p, axis) + Get(offset, axis), v, elasticity, dt));
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, 1000 falls to 100.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0;
                Set(p, axis, Get(p, axis) + v * dt);
            } else {
                v = 0;
            }
            if (std::fabs(v) < 1.0f) v = 0;
            Set(velocity_, axis, v);
        }
        // Clamped content goes straight to the edge, without a spring.
        if (movement == Movement::Clamped) p += CalculateOffset(p - c->anchoredPosition);
        SetContentPosition(p);
    }
    // Tracked even without inertia: page snapping reads the release speed.
    if (dragging_ && hasPrevious_) {
        const Vec2 now = (c->anchoredPosition - previousPosition_) / dt;
        // Smooths the measured speed: at a dt of 0.02 a fifth of the new value is mixed in, and
        // from 0.1 up it replaces the old one.
        velocity_ = Vec2::Lerp(velocity_, now, std::fmin(1.0f, dt * 10.0f));
    }
    previousPosition_ = c->anchoredPosition;
    hasPrevious_ = true;
}

// Does not limit the position to the range; a position that changes nothing raises no event.
void ScrollView::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    onValueChanged.Invoke(GetNormalizedPosition());
}

}  // namespace ks
