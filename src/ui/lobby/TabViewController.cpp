/*
 * Keeps three things in step: the row of tab buttons, the cursor over them and the swiped page
 * strip. The strip leads: a tap only asks it to go to a page, and its page event runs ChangeTab,
 * which updates the buttons, moves the cursor and raises OnChangeTab. Without a strip, Init calls
 * ChangeTab directly. Button widths change over time, so LateUpdate works out the positions from
 * the current widths.
 */
#include "ui/lobby/TabViewController.h"

#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScroll.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/lobby/LobbyController.h"
#include "ui/lobby/LobbyMapRules.h"
#include "ui/lobby/TabViewButtonElement.h"

int TabViewController::amountTab = 5;

void TabViewController::Init(LobbyController* owner, std::function<void(int, int)> onChangeTabEvent,
                             int defaultCusorPosition) {
    controller = owner;
    if (onChangeTabEvent) OnChangeTab.AddListener(std::move(onChangeTabEvent));
    const float barWidth = tabParent ? tabParent->sizeDelta.x : 0.0f;
    // Must come before the buttons are built, because InitConstant copies the default width into
    // each button and derives the chosen width from it.
    TabViewButtonElement::SetDefaultWidth(LobbyMapRules::GetTabDefaultWidth(barWidth, amountTab));
    currentIndexChooser = 0;
    if (tabParent && btnElement) {
        for (int i = 0; i < amountTab; ++i) {
            TabViewButtonElement* element = btnElement(*tabParent);
            // A null button is left out of listElement, so the loops over that list need no check.
            // The buttons after it keep their own tab number, so a place in the list can differ
            // from a tab index; ChangeTab therefore compares element->index.
            if (!element) continue;
            const std::string icon = i < static_cast<int>(listSpriteMenu.size()) ? listSpriteMenu[i] : "";
            element->InitConstant(i, icon, this);
            listElement.push_back(element);
        }
    }
    if (ks::PageScroll* pages = horizontalScroll.Get()) {
        pages->onPageChanged.AddListener([this](int page, int) {
            if (!settling_) ChangeTab(page);
        });
        pages->onSwipeStart.AddListener([this] {
            if (controller && !settling_) controller->OnStartSelectionChange();
        });
        pages->onSwipeEnd.AddListener([this](int page) {
            if (controller && !settling_) controller->OnEndSelectionChange(page);
        });
        // The listeners are hooked before this jump so that its page event reaches ChangeTab.
        // isInit is still false at that point, which selects the branch that places the cursor at
        // once and reports the same tab as both new and previous.
        pages->GoToPage(defaultCusorPosition, false);
        StartRoutine(I_SettleFirstPage(defaultCusorPosition));
    } else {
        ChangeTab(defaultCusorPosition);
    }
    isInit = true;
}

ks::Routine TabViewController::I_SettleFirstPage(int page) {
    co_await ks::NextFrame{};
    ks::PageScroll* pages = horizontalScroll.Get();
    // After the one-frame wait the player may already be swiping or have moved to another page.
    // Landing the first page again would then pull them back, so the routine gives up.
    if (!pages || pages->IsSnapping() || pages->GetCurrentPage() != page) co_return;
    // The flag mutes the three strip listeners during the repeated jump, so the lobby does not get
    // a second change event for the same page.
    settling_ = true;
    pages->GoToPage(page, false);
    settling_ = false;
}

void TabViewController::OnChooseElementFromSelection(int index) {
    if (horizontalScroll) horizontalScroll->GoToPage(index, true);
}

void TabViewController::ChangeTab(int index) {
    // Taken before currentIndexChooser is overwritten, since the event at the end needs the tab
    // being left.
    lastIndex = currentIndexChooser;
    if (moveCursorTween_) moveCursorTween_->Kill();
    moveCursorTween_.reset();
    for (TabViewButtonElement* element : listElement) {
        if (element->index == index)
            element->OnBeChoose();
        else
            element->OnBeUnChoose();
    }
    if (!isInit) {
        SetCursorLook(index);
        if (transCusor) transCusor->anchoredPosition.x = ButtonCentre(index);
        currentIndexChooser = index;
        OnChangeTab.Invoke(index, index);
        return;
    }
    // Choosing the current tab again skips the cursor's look and slide, but the event below is
    // still raised, with the same index as new and previous tab. Listeners must cope with that.
    if (index != currentIndexChooser) {
        SetCursorLook(index);
        // A nudge towards where the cursor came from, so the slide reads as a move.
        const float nudge = TabViewButtonElement::defaultWidthValue / 500.0f;
        // With a width of 131 the nudge is 0.262 units. Going from tab 3 to tab 1 the cursor stops
        // 0.262 right of the centre, and going from 1 to 3 it stops 0.262 left of it.
        const float target = ButtonCentre(index) + (index < currentIndexChooser ? nudge : -nudge);
        auto* tweens = engine().GetSystem<ks::TweenManager>();
        ks::Ref<ks::RectTransform> cursor = transCusor;
        if (tweens && cursor) {
            auto tween = tweens->To<float>([cursor] { return cursor ? cursor->anchoredPosition.x : 0.0f; },
                                           [cursor](float x) {
                                               if (cursor) cursor->anchoredPosition.x = x;
                                           },
                                           target, kCursorSeconds);
            tween->SetLink(gameObject()).SetUnscaled(true);
            moveCursorTween_ = tween;
        } else if (cursor) {
            cursor->anchoredPosition.x = target;
        }
    }
    currentIndexChooser = index;
    OnChangeTab.Invoke(index, lastIndex);
}

void TabViewController::SetCursorLook(int index) {
    // An index past the end of either list keeps the previous picture or caption, as the two lists
    // are checked separately.
    if (index < 0) return;
    if (imgAimCusor && index < static_cast<int>(listSpriteMenuSelected.size())) {
        imgAimCusor->SetSprite(listSpriteMenuSelected[index]);
        imgAimCusor->SetNativeSize();
    }
    if (imgTxtAnimCusor && index < static_cast<int>(listNameMenu.size()))
        imgTxtAnimCusor->SetText(listNameMenu[index]);
}

float TabViewController::ButtonCentre(int index) const {
    // The bar lays its buttons from the left: narrow ones before the chosen one, which is wider.
    const float narrow = TabViewButtonElement::defaultWidthValue;
    const float barWidth = tabParent ? tabParent->sizeDelta.x : 0.0f;
    // The chosen button is 1.5 narrow widths wide, so its centre lies 0.75 past its left edge. For
    // a bar of 720.5 and a width of 131, tab 2 gives -360.25 + 262 + 98.25 = 0, the middle of the
    // bar. The result is the resting place and holds even while the buttons are still changing
    // width.
    return -barWidth / 2.0f + narrow * static_cast<float>(index) + narrow * 0.75f;
}

// Runs each frame because a button that grows or shrinks shifts the ones to its right. Each centre
// is the running left edge plus half the button's width; a button without a rect takes no room.
void TabViewController::LateUpdate() {
    const float barWidth = tabParent ? tabParent->sizeDelta.x : 0.0f;
    float left = -barWidth / 2.0f;
    for (TabViewButtonElement* element : listElement) {
        ks::RectTransform* rect = element->recTransform.Get();
        if (!rect) continue;
        rect->anchoredPosition.x = left + rect->sizeDelta.x / 2.0f;
        left += rect->sizeDelta.x;
    }
}
