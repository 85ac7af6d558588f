#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiEvent.h"

class LobbyController;
class TabViewButtonElement;
namespace ks {
class Image;
class PageScroll;
class RectTransform;
class Text;
class Tween;
}  // namespace ks

// The lobby's tab bar over the swiped tab pages: one button per tab, a cursor that slides to the
// chosen one, and the change event the lobby listens to.
class TabViewController : public ks::Behaviour {
public:
    using OnChangeTabEvent = ks::UiEvent<int, int>;

    // Makes one tab button under `parent`; the bar sizes it.
    std::function<TabViewButtonElement*(ks::RectTransform& parent)> btnElement;
    std::vector<TabViewButtonElement*> listElement;
    ks::Ref<ks::RectTransform> tabParent;
    bool isInit = false;
    int currentIndexChooser = 0;
    int lastIndex = 0;
    ks::Ref<ks::RectTransform> transCusor;
    ks::Ref<ks::Image> imgAimCusor;
    // The cursor's caption (drawn as a label).
    ks::Ref<ks::Text> imgTxtAnimCusor;
    static int amountTab;
    ks::Ref<ks::PageScroll> horizontalScroll;
    std::vector<std::string> listSpriteMenu;
    std::vector<std::string> listSpriteMenuSelected;
    std::vector<std::string> listNameMenu;
    // Raised with the new tab and the previous one.
    OnChangeTabEvent OnChangeTab;
    LobbyController* controller = nullptr;

    static constexpr float kCursorSeconds = 0.1f;

    // Builds the buttons, hooks the page strip and swipes to `defaultCusorPosition`, which raises
    // OnChangeTab(default, default) before it returns.
    void Init(LobbyController* controller, std::function<void(int, int)> onChangeTabEvent,
              int defaultCusorPosition);
    // The strip settled on page `index`.
    void ChangeTab(int index);
    // A tab button was tapped: swipe to its page.
    void OnChooseElementFromSelection(int index);
    static void ResetStatics() { amountTab = 5; }
    // Lays the buttons side by side from the bar's left edge at their current widths.
    void LateUpdate() override;

private:
    // The strip has no width until the first layout: the first page is landed again after it.
    ks::Routine I_SettleFirstPage(int page);
    void SetCursorLook(int index);
    float ButtonCentre(int index) const;
    std::shared_ptr<ks::Tween> moveCursorTween_;
    bool settling_ = false;
};
