/*
 * Gives the rectangles of a canvas their place and size. Place works from parent to child, as a
 * child's rectangle depends on its parent's, while ComputePreferred works from child to parent, as
 * a group's size depends on its children. The two meet in preferred_, which ComputePreferred
 * writes and ApplyFitter reads. Nested canvases are walked like other children.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"

namespace ks {
namespace {

template <class T>
T* Enabled(GameObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

std::vector<RectTransform*> UiLayout::Children(RectTransform& rect, bool forLayout) {
    std::vector<RectTransform*> out;
    for (Transform* t : rect.transform().children()) {
        GameObject& o = t->gameObject();
        if (!o.IsAlive() || !o.activeSelf()) continue;
        RectTransform* r = RectTransform::Of(o);
        // Children with ignoreLayout are hidden from layout groups only; the calls that place
        // children pass false and still reach them.
        if (r && !(forLayout && r->ignoreLayout)) out.push_back(r);
    }
    return out;
}

void UiLayout::LayoutCanvas(Canvas& canvas, Vec2 canvasSize) {
    RectTransform* root = RectTransform::Of(canvas.gameObject());
    if (!root) return;
    auto placeAll = [&] {
        root->PlaceAsRoot(canvasSize);
        if (LayoutGroup* g = Enabled<LayoutGroup>(canvas.gameObject()))
            g->Arrange(canvasSize, Children(*root, true));
        for (RectTransform* c : Children(*root, false)) Place(*c, root->rect(), root->toCanvas());
    };
    // Fitters in this first round use the preferred sizes of an earlier layout; the round is
    // needed for the widths ComputePreferred measures with.
    placeAll();
    ComputePreferred(*root);
    placeAll();
}

void UiLayout::Place(RectTransform& rect, const UiRect& parentRect, const UiMatrix& parentToCanvas) {
    GameObject& o = rect.gameObject();
    // The order matters: the safe area and the fitter change the values Place reads, and the group
    // needs the placed size before it arranges children, which are placed last.
    if (Enabled<SafeArea>(o)) ApplySafeArea(rect);
    ApplyFitter(rect, parentRect);
    rect.Place(parentRect, parentToCanvas);
    if (LayoutGroup* g = Enabled<LayoutGroup>(o)) g->Arrange(rect.rect().size(), Children(rect, true));
    for (RectTransform* c : Children(rect, false)) Place(*c, rect.rect(), rect.toCanvas());
}

void UiLayout::ComputePreferred(RectTransform& rect) {
    for (RectTransform* c : Children(rect, false)) ComputePreferred(*c);
    GameObject& o = rect.gameObject();
    Vec2 pref = rect.GetSize();
    if (LayoutGroup* g = Enabled<LayoutGroup>(o)) {
        pref = g->CalculatePreferred(Children(rect, true));
    } else {
        for (Graphic* gr : o.GetComponents<Graphic>()) {
            if (!gr->enabled()) continue;
            // The first enabled graphic that reports a size decides; the current width is passed
            // in so that text can wrap to it.
            if (auto p = gr->GetPreferredSize(services_, ppu_, rect.GetSize().x)) {
                pref = *p;
                break;
            }
        }
    }
    if (rect.preferredWidth) pref.x = *rect.preferredWidth;
    if (rect.preferredHeight) pref.y = *rect.preferredHeight;
    rect.preferred_ = pref;
}

void UiLayout::ApplyFitter(RectTransform& rect, const UiRect& parentRect) {
    ContentSizeFitter* f = Enabled<ContentSizeFitter>(rect.gameObject());
    if (!f) return;
    // The anchors already supply this much size, so sizeDelta holds only the rest. In a parent 400
    // wide with anchors 0.25 and 0.75 the span is 200, and a preferred width of 260 gives 60.
    const Vec2 span{parentRect.width() * (rect.anchorMax.x - rect.anchorMin.x),
                    parentRect.height() * (rect.anchorMax.y - rect.anchorMin.y)};
    if (f->horizontalFit == ContentSizeFitter::FitMode::PreferredSize)
        rect.sizeDelta.x = rect.preferred_.x - span.x;
    if (f->verticalFit == ContentSizeFitter::FitMode::PreferredSize)
        rect.sizeDelta.y = rect.preferred_.y - span.y;
}

void UiLayout::ApplySafeArea(RectTransform& rect) {
    // Insets come in pixels: at 2 pixels per unit, 88 pixels become 44 units.
    const float k = ppu_ > 0 ? 1.0f / ppu_ : 1.0f;
    rect.Stretch(insets_.left * k, insets_.bottom * k, insets_.right * k, insets_.top * k);
}

}  // namespace ks
