/*
 * Drives the level's HUD from two sides: taps, which arrive through the touch area and the pause
 * button, and GameplayEvent messages, which OnGameplayEvent turns into calls. StartLayer wires
 * both and starts I_StartLevel, which fills the kill counter one frame later and may put the
 * booster screen over the level. Touches are gated by the isInteractive flag on the touch area,
 * switched by DisableCanvas and EnableCanvas. The pause button, the back key and loss of focus
 * share OnClickPauseButton. OnDestroy undoes the event registration and the touch area.
 */
#include "ui/level/InGameCanvasController.h"

#include "combat/CharacterMovementController.h"
#include "data/audio/AudioAssistant.h"
#include "data/catalogue/NameSound.h"
#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/Health.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"
#include "ui/level/UIBossHealthBar.h"
#include "ui/level/UI_Booster.h"

void InGameCanvasController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    // The touch area walks the player by the map's path-finding; the map is looked up at each touch
    // so a level reloaded under the HUD is still the one walked on.
    auto walk = [](ks::Vec2 point) {
        GameManager* gm = GameManager::Instance;
        if (gm && gm->renderMapManager) gm->renderMapManager->UpdateNewPositionPathFinding(point);
    };
    if (!movemnetController)
        movemnetController = CharacterMovementController::CreateTouchArea(engine().scene(), walk);
    if (objHealthBar) objHealthBar->SetActive(false);
    if (imgHurtEffect) imgHurtEffect->gameObject().SetActive(false);
    if (btnPause) btnPause->onClick.AddListener([this] { OnClickPauseButton(); });
    // gameplayListener_ holds a single id, so a second registration would overwrite the first, and
    // OnDestroy could no longer remove a handler that captures this.
    if (!listening_) {
        gameplayListener_ =
            engine().events().Register<GameplayEvent>([this](const GameplayEvent& e) { OnGameplayEvent(e); });
        listening_ = true;
    }
    StartRoutine(I_StartLevel());
}

ks::Routine InGameCanvasController::I_StartLevel() {
    co_await ks::NextFrame{};
    // The level is loaded by now: the counter shows its target from the first frame on.
    UpdateAmountEnemy();
    CheckIfNeedToShowBooster();
}

void InGameCanvasController::ProcessBackButton() {
    OnClickPauseButton();
}

void InGameCanvasController::OnApplicationPause(bool paused) {
    const GameManager* gm = GameManager::Instance;
    // Only a level being played: not one over, already paused, or behind another screen.
    if (!paused || !gm || gm->isGameOver || !gm->mainCharacter) return;
    if (!controller || !controller->IsCurrentLayer(UICanvasKey::INGAME)) return;
    OnClickPauseButton();
}

void InGameCanvasController::UpdateAmountEnemy() {
    const GameManager* gm = GameManager::Instance;
    if (!txtAmountEnemy || !gm) return;
    const LevelManager* level = gm->currentLevel.Get();
    // With 3 kills and 12 enemy creators in the level this reads "Kill : 3/12"; with no level
    // loaded the total is 0.
    txtAmountEnemy->SetText(StringHelper::Format(contentAmountEnemy, gm->totalTroopKill,
                                                 level ? level->GetEnemyCreatorCount() : 0));
}

void InGameCanvasController::OnClickPauseButton() {
    GameManager* gm = GameManager::Instance;
    // The Pause event works as a toggle: PauseController sends the same one to resume. Sent while
    // paused, it would start the game again under the pause screen.
    if (!gm || gm->Paused) return;
    AudioAssistant::Shot(NameSound::UI_Touch);
    if (controller) controller->ShowLayer(UICanvasKey::PAUSE_MENU);
    GameplayEvent::Trigger(GameplayEventType::Pause);
}

void InGameCanvasController::OnBossShow() {
    if (objHealthBar) objHealthBar->SetActive(true);
    EnableCanvas();
}

void InGameCanvasController::OnPlayerGetDamage() {
    // A hit during a fade must stop the running routine first, or two routines would write
    // different alphas to the same image.
    if (coHurtEffect) StopRoutine(coHurtEffect);
    coHurtEffect = StartRoutine(I_ShowGetHurt());
}

ks::Routine InGameCanvasController::I_ShowGetHurt() {
    float alpha = kHurtAlpha;
    if (imgHurtEffect) imgHurtEffect->gameObject().SetActive(true);
    engine().events().Trigger(ks::CameraShakeEvent{0.2f, 0.5f, 5.0f, false, 0});
    // The test comes before the write, so a negative alpha never reaches the image. From 0.5 at
    // 0.5 per second the fade takes about one second: at 0.1 s a frame, alpha goes 0.5, 0.45, 0.4
    // and so on.
    while (alpha >= 0.0f) {
        if (imgHurtEffect) imgHurtEffect->color = ks::Color{1.0f, 1.0f, 1.0f, alpha};
        co_await ks::NextFrame{};
        alpha -= engine().time().deltaTime * kHurtFadeSpeed;
    }
    if (imgHurtEffect) imgHurtEffect->gameObject().SetActive(false);
    // Zero marks no fade running, so the next hit does not try to stop a finished routine.
    coHurtEffect = 0;
}

void InGameCanvasController::CheckIfNeedToShowBooster() {
    DataManager* data = DataManager::instance;
    if (!data || !data->isAllowShowBoosterInGamePlayScene) return;
    // Cleared at once so the request, raised by LevelExit on replay and next level, is used up by
    // a single level start.
    data->isAllowShowBoosterInGamePlayScene = false;
    // Shown from the level, the booster screen's play creates the player here instead of loading one.
    UI_Booster::whereMyBoosterNow = WhereMyBoosterNow::GamePlayScene;
    if (controller && controller->ShowLayer(UICanvasKey::BOOSTER)) {
        GameplayEvent::Trigger(GameplayEventType::Pause);
        return;
    }
    // No booster screen to confirm: the level must not wait for a player that nothing creates.
    if (GameManager* gm = GameManager::Instance; gm && !gm->mainCharacter) gm->SetupBoosterAndPlayer();
}

void InGameCanvasController::DisableCanvas() {
    if (movemnetController) movemnetController->isInteractive = false;
}

void InGameCanvasController::EnableCanvas() {
    if (movemnetController) movemnetController->isInteractive = true;
}

bool InGameCanvasController::IsTouchEnabled() const {
    return movemnetController && movemnetController->isInteractive;
}

void InGameCanvasController::OnGameplayEvent(const GameplayEvent& e) {
    switch (e.EventType) {
        case GameplayEventType::BossShowStart:
            DisableCanvas();
            // The bar is tied to the boss's health while still hidden; OnBossShow makes it visible
            // on BossShowDone.
            if (e.OriginCharacter && bossProgressBar)
                if (ks::Health* health = e.OriginCharacter->health())
                    health->SetHealthBar(bossProgressBar.Get());
            break;
        case GameplayEventType::BossShowDone:
            OnBossShow();
            break;
        case GameplayEventType::RespawnComplete:
            EnableCanvas();
            break;
        case GameplayEventType::GameOver:
            DisableCanvas();
            break;
        case GameplayEventType::PlayerGetDamage:
            OnPlayerGetDamage();
            break;
        case GameplayEventType::EnemyDie:
            UpdateAmountEnemy();
            break;
        default:
            break;
    }
}

void InGameCanvasController::RemoveTouchArea() {
    // The touch area's object is removed by this layer; with the reference cleared, EnableCanvas
    // and DisableCanvas do nothing and IsTouchEnabled gives false.
    if (movemnetController) engine().scene().Destroy(&movemnetController->gameObject());
    movemnetController = nullptr;
}

void InGameCanvasController::OnDestroy() {
    // Unregistering comes first so no event can reach the layer while it is being taken apart.
    if (listening_) engine().events().Unregister<GameplayEvent>(gameplayListener_);
    listening_ = false;
    RemoveTouchArea();
    KorvaneSoldierCanvas::OnDestroy();
}
