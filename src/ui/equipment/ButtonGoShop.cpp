/*
 * Plays the touch sound on a tap, then finds the lobby through the UI controller and moves it to a
 * shop section. The sound plays even when there is no lobby to move.
 */
#include "ui/equipment/ButtonGoShop.h"

#include "data/audio/AudioAssistant.h"
#include "platform/ui/Button.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/LobbyController.h"

void ButtonGoShop::Start() {
    if (bound_ || !btnEvent) return;
    bound_ = true;
    btnEvent->onClick.AddListener([this] { OnClick(); });
}

void ButtonGoShop::OnClick() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    UICanvasController* ui = UICanvasController::Instance;
    LobbyController* lobby = ui ? ui->GetLayer<LobbyController>() : nullptr;
    if (!lobby) return;
    // Every type other than kToGem goes to the cash section.
    if (goToShopType == kToGem)
        lobby->MoveToGemShop();
    else
        lobby->MoveToCashShop();
}
