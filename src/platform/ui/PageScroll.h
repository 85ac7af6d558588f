#pragma once
#include "platform/ui/ScrollView.h"

namespace ks {

// Horizontal pages that snap: the content's active children are laid side by side, one viewport
// wide each; a swipe ends on the next page when it went far or fast enough, otherwise back on the
// nearest one. Needs a ScrollView on the same object (made horizontal here). Real time throughout.
class PageScroll : public Behaviour {
public:
    // Share of a page a drag must cover, or speed (canvas units per second) a flick must reach, to
    // turn the page.
    float swipeThreshold = 0.15f;
    float flickSpeed = 600.0f;
    // Seconds a snap takes.
    float snapDuration = 0.25f;

    // The page a swipe or GoToPage settled on (raised when it is chosen, also when it is the same
    // page again): new page, previous page.
    UiEvent<int, int> onPageChanged;
    // A swipe (drag or GoToPage) began; it ended on a page.
    UiEvent<> onSwipeStart;
    UiEvent<int> onSwipeEnd;

    // Moves to a page (clamped to the pages there are); without animation it lands at once and
    // raises its events before returning.
    void GoToPage(int page, bool animate = true);
    int GetCurrentPage() const { return current_; }
    int GetPageCount() const;
    // The position in pages (1.5 is half-way between the second and third page).
    float GetPagePosition() const;
    bool IsSnapping() const { return snapping_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    ScrollView* Scroll() const;
    float PageWidth() const;
    void ArrangePages();
    void OnDragEnded(Vec2 velocity);
    void StartSnap(int page);
    void FinishSnap();
    void SetPosition(float page);

    int current_ = 0;
    bool snapping_ = false;
    float from_ = 0, to_ = 0, elapsed_ = 0;
    float dragStartPage_ = 0;
    UiEvent<>::Id beginId_ = 0;
    UiEvent<Vec2>::Id endId_ = 0;
};

}  // namespace ks
