/*
 * Fills the arrow, icons and digit rows for one change, then leaves a routine to hold and fade the
 * whole group. coShowUp is the id of the running fade, or 0 for none; ShowUpValue stops that fade
 * before starting another, so two never lower the same alpha.
 */
#include "ui/common/ShowValueChangeController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/OpacityGroup.h"
#include "ui/common/NumberBySprite.h"

namespace {

void ShowDigits(const ks::Ref<NumberBySprite>& digits, bool shown, int value, bool isPercent) {
    if (!digits) return;
    digits->gameObject().SetActive(shown);
    if (shown) digits->ShowNumber(value, isPercent);
}

void SetIcon(const ks::Ref<ks::Image>& image, const std::vector<std::string>& sprites, int index) {
    // An index outside the list leaves the image with the sprite it had.
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<size_t>(index)]);
}

}  // namespace

void ShowValueChangeController::ShowUpValue(bool isIncrease, int indexItemType, int value, int total,
                                            bool isPercent) {
    if (coShowUp) StopRoutine(coShowUp);
    coShowUp = 0;
    if (imgArrow) imgArrow->SetSprite(isIncrease ? sprIncrease : sprDecrease);
    // The two rows get opposite flags, so just one of them shows the change.
    ShowDigits(numberBySpriteIncrease, isIncrease, value, isPercent);
    ShowDigits(numberBySpriteDecrease, !isIncrease, value, isPercent);
    SetIcon(imgValueIncrease, indexItemTypeSpriteIncrease, indexItemType);
    SetIcon(imgValueTotal, indexItemTypeSpriteTotal, indexItemType);
    ShowDigits(numberBySpriteTotal, true, total, isPercent);
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (isActiveAndEnabled()) coShowUp = StartRoutine(I_ShowUp());
}

ks::Routine ShowValueChangeController::I_ShowUp() {
    co_await ks::WaitForSecondsRealtime{timeWait};
    while (canvasGroup && canvasGroup->alpha > 0.0f) {
        // Alpha drops by 1 per real second, so the fade lasts about a second. The last step can
        // overshoot below 0, which the line after the loop corrects.
        canvasGroup->alpha -= engine().time().unscaledDeltaTime;
        co_await ks::NextFrame{};
    }
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    coShowUp = 0;
}
