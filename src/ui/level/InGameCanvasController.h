#pragma once
#include <string>

#include "level/GameplayEvent.h"
#include "platform/core/EventBus.h"
#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ks
class CharacterMovementController;
class UIBossHealthBar;

// The HUD of a level (INGAME): the full-screen touch area that walks the player, the pause button,
// the kill counter, the boss bar and the hurt flash. It follows the level's game-flow events: the
// map takes no touches from the boss's entrance until the boss is ready, nor from the end of the
// level until a revival.
class InGameCanvasController : public KorvaneSoldierCanvas {
public:
    static constexpr const char* contentAmountEnemy = "Kill : {0}/{1}";
    // The hurt flash fades this much alpha per second of game time, from kHurtAlpha.
    static constexpr float kHurtFadeSpeed = 0.5f;
    static constexpr float kHurtAlpha = 0.5f;

    // Made at layer start; lives as long as the layer.
    ks::Ref<CharacterMovementController> movemnetController;
    ks::Ref<ks::Button> btnPause;
    ks::Ref<ks::GameObject> objHealthBar;
    ks::Ref<UIBossHealthBar> bossProgressBar;
    ks::Ref<ks::Image> imgHurtEffect;
    ks::Ref<ks::Text> txtAmountEnemy;
    ks::RoutineId coHurtEffect = 0;

    void StartLayer() override;
    // The back key pauses.
    void ProcessBackButton() override;

    // "Kill : {kills}/{enemy markers of the level}".
    void UpdateAmountEnemy();
    // Opens the pause screen and pauses, unless the game is paused already.
    void OnClickPauseButton();
    // The window lost focus (a phone sent the game to the background): a running level pauses on
    // the pause screen, which stays when the focus comes back, so the player resumes by choice.
    void OnApplicationPause(bool paused) override;
    // The boss is ready: its bar shows and the map takes touches again.
    void OnBossShow();
    // Restarts the hurt flash and shakes the camera.
    void OnPlayerGetDamage();
    // A level reached through next level or replay opens the booster screen first.
    void CheckIfNeedToShowBooster();
    void DisableCanvas();
    void EnableCanvas();
    // Whether the map takes touches now.
    bool IsTouchEnabled() const;

    void OnDestroy() override;

private:
    void OnGameplayEvent(const GameplayEvent& e);
    ks::Routine I_StartLevel();
    ks::Routine I_ShowGetHurt();
    void RemoveTouchArea();
    ks::EventBus::ListenerId gameplayListener_ = 0;
    bool listening_ = false;
};
