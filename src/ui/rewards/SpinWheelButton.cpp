/*
 * Opens the SPINNING layer on a tap and keeps objMark in step with SpinWheel::IsFreeSpinAvailable,
 * checked at start, on each enable and about once a second.
 */
#include "ui/rewards/SpinWheelButton.h"

#include "data/audio/AudioAssistant.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/layers/UICanvasController.h"
#include "ui/rewards/SpinWheel.h"

void SpinWheelButton::Start() {
    if (button)
        button->onClick.AddListener([] {
            AudioAssistant::Shot(NameSound::UI_Touch);
            if (UICanvasController::Instance) UICanvasController::Instance->ShowLayer(UICanvasKey::SPINNING);
        });
    RefreshMark();
}

void SpinWheelButton::OnEnable() {
    RefreshMark();
}

void SpinWheelButton::Update() {
    // Real time: the day can turn while the lobby stands open.
    counter_ -= engine().time().unscaledDeltaTime;
    // The counter starts at zero, so the first update checks at once and then waits a second.
    if (counter_ > 0.0f) return;
    counter_ = 1.0f;
    RefreshMark();
}

void SpinWheelButton::RefreshMark() {
    if (objMark) objMark->SetActive(SpinWheel::IsFreeSpinAvailable());
}
