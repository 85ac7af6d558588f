/*
 * Binds a tab to its button and draws it as chosen or unchosen. Init belongs before SetBeChoosed,
 * since it finds the image and rectangle that the look is applied to, and missing ones are
 * skipped. A tap only runs the stored action; the look changes when SetBeChoosed is called.
 */
#include "ui/equipment/ButtonTab.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void ButtonTab::Init(std::function<void()> action) {
    if (!btnOnClick) btnOnClick = gameObject().GetComponent<ks::Button>();
    if (!imgButton) imgButton = gameObject().GetComponent<ks::Image>();
    if (!layoutElement) layoutElement = ks::RectTransform::Of(gameObject());
    actionOnClick = std::move(action);
    if (bound_ || !btnOnClick) return;
    bound_ = true;
    // One listener that runs whatever action is current, so a second Init does not stack taps.
    btnOnClick->onClick.AddListener([this] {
        if (actionOnClick) actionOnClick();
    });
}

void ButtonTab::SetBeChoosed(bool isBeChoosed) {
    chosen_ = isBeChoosed;
    if (imgButton) imgButton->SetSprite(isBeChoosed ? sprTabItemBechoose : sprTabItemBeUnchoose);
    if (objChildHighLight) {
        const float s = isBeChoosed ? scaleValueHighLight : scaleValueNormal;
        objChildHighLight->transform().SetLocalScale({s, s});
    }
    if (ks::RectTransform* rect = layoutElement.Get()) {
        // At a sizeScale of 1.1 a chosen tab is 165 by 66, an unchosen one 132 by 55.
        rect->sizeDelta.x = (isBeChoosed ? highlightPreferWidth : normalPreferWidth) * sizeScale;
        rect->sizeDelta.y = (isBeChoosed ? highlightHeight : normalHeight) * sizeScale;
    }
}
