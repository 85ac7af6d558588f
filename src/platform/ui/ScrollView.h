#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiPointerHandler.h"

namespace ks {

// A viewport that shows part of a larger content rectangle, moved by dragging. After a release the
// content glides on and slows down (inertia); pulled past its ends it stretches and springs back
// (elastic) or stops there (clamped). Runs on real time, so lists still move while the game is paused.
// The content must be a direct child of the viewport.
class ScrollView : public Behaviour, public UiPointerHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> content;
    // The visible window; this object's rectangle when null.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    // Seconds an elastic overshoot takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of its speed the content keeps after gliding for one second.
    float decelerationRate = 0.135f;

    // Raised with the normalised position whenever the content moved.
    UiEvent<Vec2> onValueChanged;
    // The player started / stopped dragging (page snapping listens to these).
    UiEvent<> onBeginDrag;
    UiEvent<Vec2> onEndDrag;  // with the release velocity, canvas units per second

    // 0 shows the content's left / bottom end, 1 its right / top end; axes with no room read 0.
    Vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float h);
    // Canvas units per second the content is gliding at.
    Vec2 GetVelocity() const { return velocity_; }
    // Stops gliding.
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // The viewport and the content rectangles in the viewport's own space, now.
    UiRect GetViewBounds() const;
    UiRect GetContentBounds() const;
    // How far the content must move to stand within its limits if it moved by `delta` first.
    Vec2 CalculateOffset(Vec2 delta) const;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag(Vec2 delta) const override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiBeginDrag(const UiPointerEvent& e) override;
    void OnUiDrag(const UiPointerEvent& e) override;
    void OnUiEndDrag(const UiPointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    void SetContentPosition(Vec2 position);

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace ks
