#pragma once
#include <vector>

#include "platform/ui/UiPainter.h"

namespace ks {

class Canvas;
class RectTransform;

// Screen insets that keep content clear of notches and rounded corners, in screen pixels.
struct SafeAreaInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The layout pass of one root canvas: places every rectangle top-down (size fitters, safe areas and
// layout groups on the way), works out preferred sizes bottom-up, then places again, so content
// that wraps to a width it only learns from its parent still fits in the same frame.
class UiLayout {
public:
    UiLayout(UiPainter::Services services, float pixelsPerUnit, SafeAreaInsets insets)
        : services_(services), ppu_(pixelsPerUnit), insets_(insets) {}

    // Lays out a root canvas over a canvas of `canvasSize` units.
    void LayoutCanvas(Canvas& canvas, Vec2 canvasSize);
    // Places one element (and its subtree) under a parent rectangle.
    void Place(RectTransform& rect, const UiRect& parentRect, const UiMatrix& parentToCanvas);
    // Works out preferred sizes of a subtree.
    void ComputePreferred(RectTransform& rect);

    // The active children of an object that have rectangles.
    static std::vector<RectTransform*> Children(RectTransform& rect, bool forLayout);

private:
    void ApplyFitter(RectTransform& rect, const UiRect& parentRect);
    void ApplySafeArea(RectTransform& rect);

    UiPainter::Services services_;
    float ppu_;
    SafeAreaInsets insets_;
};

}  // namespace ks
