/*
 * Turns a ScrollView into a pager: it listens to the view's drag events, picks a target page on
 * release and eases the content there over the following frames. Drags and GoToPage both lead to
 * StartSnap, which sets the target; LateUpdate then moves the content and FinishSnap lands it.
 * Positions are kept in pages, so a running snap survives a change of viewport width.
 */
#include "platform/ui/PageScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Easing.h"
#include "platform/core/Engine.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiLayout.h"

namespace ks {

ScrollView* PageScroll::Scroll() const {
    return gameObject().GetComponent<ScrollView>();
}

void PageScroll::Awake() {
    if (ScrollView* s = Scroll()) {
        s->horizontal = true;
        s->vertical = false;
        // Coasting after release would compete with the snap for the content's position.
        s->inertia = false;
    }
}

void PageScroll::OnEnable() {
    ScrollView* s = Scroll();
    if (!s) return;
    beginId_ = s->onBeginDrag.AddListener([this] {
        // The scroll view raises this before it moves the content, so dragStartPage_ is where the
        // drag starts from. A running snap is dropped here without raising onSwipeEnd.
        snapping_ = false;
        dragStartPage_ = GetPagePosition();
        onSwipeStart.Invoke();
    });
    endId_ = s->onEndDrag.AddListener([this](Vec2 v) { OnDragEnded(v); });
}

void PageScroll::OnDisable() {
    if (ScrollView* s = Scroll()) {
        s->onBeginDrag.RemoveListener(beginId_);
        s->onEndDrag.RemoveListener(endId_);
    }
    if (snapping_) FinishSnap();
}

float PageScroll::PageWidth() const {
    ScrollView* s = Scroll();
    return s ? s->GetViewBounds().width() : 0.0f;
}

int PageScroll::GetPageCount() const {
    ScrollView* s = Scroll();
    if (!s || !s->content) return 0;
    return static_cast<int>(UiLayout::Children(*s->content, true).size());
}

float PageScroll::GetPagePosition() const {
    ScrollView* s = Scroll();
    const float w = PageWidth();
    if (!s || w <= 0) return 0;
    return (s->GetViewBounds().min.x - s->GetContentBounds().min.x) / w;
}

void PageScroll::ArrangePages() {
    ScrollView* s = Scroll();
    RectTransform* c = s ? s->content.Get() : nullptr;
    if (!c) return;
    const float w = PageWidth();
    const float h = s->GetViewBounds().height();
    const auto pages = UiLayout::Children(*c, true);
    c->anchorMin = {0, 0};
    c->anchorMax = {0, 1};
    c->pivot = {0, 0.5f};
    // Three pages 300 wide give 900. The x of anchoredPosition is the scroll position, so it is
    // left alone.
    c->sizeDelta = {w * static_cast<float>(pages.size()), 0};
    c->anchoredPosition.y = 0;
    for (size_t i = 0; i < pages.size(); ++i)
        LayoutGroup::SetChildRect(*pages[i], {w * static_cast<float>(i), 0}, {w, h});
}

void PageScroll::SetPosition(float page) {
    ScrollView* s = Scroll();
    if (!s || !s->content) return;
    // Page 2 at a width of 300 puts the content at -600. Writing the field directly does not raise
    // the view's onValueChanged.
    s->content->anchoredPosition.x = -page * PageWidth();
}

void PageScroll::GoToPage(int page, bool animate) {
    ArrangePages();
    onSwipeStart.Invoke();
    StartSnap(page);
    if (!animate) FinishSnap();
}

void PageScroll::OnDragEnded(Vec2 velocity) {
    const float at = GetPagePosition();
    const float moved = at - dragStartPage_;
    int target = static_cast<int>(std::lround(at));
    const int start = static_cast<int>(std::lround(dragStartPage_));
    // Content moving left (negative velocity) shows the next page.
    if (std::fabs(moved) >= swipeThreshold || std::fabs(velocity.x) >= flickSpeed) {
        // A flick decides the direction even against the distance dragged. From page 1, a release
        // at 1.2 has moved 0.2, past the default 0.15, and goes to page 2; a slow release at 1.1
        // rounds back to 1.
        const float dir = std::fabs(velocity.x) >= flickSpeed ? -velocity.x : moved;
        target = start + (dir > 0 ? 1 : -1);
    }
    StartSnap(target);
}

void PageScroll::StartSnap(int page) {
    const int count = GetPageCount();
    // With no pages the upper bound stays 0, since std::clamp must not get one below the lower
    // bound.
    page = std::clamp(page, 0, std::max(0, count - 1));
    const int previous = current_;
    current_ = page;
    from_ = GetPagePosition();
    to_ = static_cast<float>(page);
    elapsed_ = 0;
    snapping_ = true;
    if (ScrollView* s = Scroll()) s->StopMovement();
    onPageChanged.Invoke(page, previous);
}

void PageScroll::FinishSnap() {
    // Cleared before the event, so a listener may start another snap.
    snapping_ = false;
    SetPosition(to_);
    onSwipeEnd.Invoke(current_);
}

void PageScroll::LateUpdate() {
    ArrangePages();
    if (!snapping_) return;
    elapsed_ += engine().time().unscaledDeltaTime;
    const float t = snapDuration > 0 ? std::min(1.0f, elapsed_ / snapDuration) : 1.0f;
    SetPosition(from_ + (to_ - from_) * EvaluateEase(Ease::OutCubic, t));
    if (t >= 1.0f) FinishSnap();
}

}  // namespace ks
