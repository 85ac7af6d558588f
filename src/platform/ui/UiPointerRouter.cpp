/*
 * Turns screen pointer events into canvas-space calls on the handlers around the pressed element.
 * AcceptsPointer has to succeed first, since it fixes the hit object, scale and screen height that
 * the later calls reuse. The down then picks a press handler, and the start of a drag may swap it
 * for a drag handler. The other events go to whichever handler is held and are dropped when there
 * is none.
 */
#include "platform/ui/UiPointerRouter.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UISystem.h"

namespace ks {

bool UiPointerRouter::AcceptsPointer(Vec2 screen) {
    system_.UpdateLayout();
    const UiHit hit = system_.frame().Raycast(screen);
    if (!hit.object) return false;
    hit_.Reset(hit.object);
    ppu_ = hit.pass->pixelsPerUnit;
    screenHeight_ = system_.frame().screen().y;
    press_ = {};
    drag_ = {};
    return true;
}

// Walks from the hit object up through its parents and takes the first enabled component that
// agrees. A handler that declines the press or the drag direction does not end the search.
UiPointerRouter::Handle UiPointerRouter::FindHandler(bool press, Vec2 dragDelta) const {
    for (Transform* t = hit_ ? &hit_->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* h = dynamic_cast<UiPointerHandler*>(c.get());
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!h || !b || !b->isActiveAndEnabled()) continue;
            if (press ? h->HandlesPress() : h->HandlesDrag(dragDelta)) return {Ref<Component>(c.get()), h};
        }
    }
    return {};
}

// At 2 pixels per unit on a screen 1000 high, pixel (200, 300) becomes canvas (100, 350). The
// delta only flips its y, as a movement has no origin to shift.
UiPointerEvent UiPointerRouter::Convert(const PointerEvent& e) const {
    const float k = 1.0f / ppu_;
    return {{e.position.x * k, (screenHeight_ - e.position.y) * k},
            {e.pressPosition.x * k, (screenHeight_ - e.pressPosition.y) * k},
            {e.delta.x * k, -e.delta.y * k},
            e.position,
            e.pressTime};
}

void UiPointerRouter::OnPointerDown(const PointerEvent& e) {
    press_ = FindHandler(true, {});
    if (auto* h = press_.Get()) h->OnUiPointerDown(Convert(e));
}

void UiPointerRouter::OnBeginDrag(const PointerEvent& e) {
    const UiPointerEvent ev = Convert(e);
    drag_ = FindHandler(false, ev.position - ev.pressPosition);
    // With no taker for the drag the press stays held, so it can still end in a click.
    if (!drag_.Get()) return;
    // A drag that something scrolls is no press any more.
    if (auto* h = press_.Get()) h->OnUiPointerUp(ev);
    press_ = {};
    drag_.Get()->OnUiBeginDrag(ev);
}

void UiPointerRouter::OnDrag(const PointerEvent& e) {
    if (auto* h = drag_.Get()) h->OnUiDrag(Convert(e));
}

void UiPointerRouter::OnPointerUp(const PointerEvent& e) {
    if (auto* h = press_.Get()) h->OnUiPointerUp(Convert(e));
}

void UiPointerRouter::OnPointerClick(const PointerEvent& e) {
    if (auto* h = press_.Get()) h->OnUiPointerClick(Convert(e));
}

void UiPointerRouter::OnEndDrag(const PointerEvent& e) {
    if (auto* h = drag_.Get()) h->OnUiEndDrag(Convert(e));
    drag_ = {};
}

}  // namespace ks
