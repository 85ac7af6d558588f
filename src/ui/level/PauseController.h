#pragma once
#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
}

// The pause screen (PAUSE_MENU): resume, home or replay. Every way out resumes the game first, so
// the next scene never loads paused; the back key resumes.
class PauseController : public KorvaneSoldierCanvas {
public:
    ks::Ref<ks::Button> btnClosePause, btnResume, btnGoHome, btnReplay;

    void StartLayer() override;
    void ProcessBackButton() override { OnClickUnPause(); }

    void OnClickUnPause();
    // Home reloads the level's own scene until the lobby exists.
    void OnClickGoHome();
    void OnClickReplay();
};
