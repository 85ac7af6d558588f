/*
 * Turns the pause screen's four buttons into three actions, close and resume sharing one. An
 * action checks IsClosing, sends the Pause event, which flips the game back to running, and hides
 * the layer; home and replay then hand over to LevelExit.
 */
#include "ui/level/PauseController.h"

#include "data/audio/AudioAssistant.h"
#include "data/catalogue/NameSound.h"
#include "level/GameplayEvent.h"
#include "platform/ui/Button.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/LevelExit.h"

void PauseController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (btnClosePause) btnClosePause->onClick.AddListener([this] { OnClickUnPause(); });
    if (btnResume) btnResume->onClick.AddListener([this] { OnClickUnPause(); });
    if (btnGoHome) btnGoHome->onClick.AddListener([this] { OnClickGoHome(); });
    if (btnReplay) btnReplay->onClick.AddListener([this] { OnClickReplay(); });
}

void PauseController::OnClickUnPause() {
    // A second tap while the screen closes would pause the game again.
    if (IsClosing()) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    GameplayEvent::Trigger(GameplayEventType::Pause);
    if (controller) controller->HideLayer(this);
}

void PauseController::OnClickGoHome() {
    // A second tap during closing would flip the pause back on and ask for a second load.
    if (IsClosing()) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    GameplayEvent::Trigger(GameplayEventType::Pause);
    if (controller) controller->HideLayer(this);
    LevelExit::GoHome();
}

void PauseController::OnClickReplay() {
    if (IsClosing()) return;
    GameplayEvent::Trigger(GameplayEventType::Pause);
    AudioAssistant::Shot(NameSound::UI_Touch);
    if (controller) controller->HideLayer(this);
    LevelExit::Replay();
}
