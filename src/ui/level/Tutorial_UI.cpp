/*
 * Walks a new player through four steps: kill an enemy, shoot a box, move to a marker, then a last
 * enemy. A step dims the screen, shows a text, puts the cursor over a world point and sets what a
 * tap on it does; that tap sends the player walking and schedules the next step. Update counts the
 * delay down and enters the step through CheckStep and RunStep, which share pending_, waitFrame_
 * and delay_. Finish, reached by the last tap, by skip or when no enemy is left, records the
 * tutorial as played and opens the HUD.
 */
#include "ui/level/Tutorial_UI.h"

#include <limits>

#include "data/profile/DataManager.h"
#include "data/profile/StringHelper.h"
#include "data/profile/UserProfileController.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "map/BoxWall.h"
#include "map/RenderMapManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/framework/Character.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/layers/UICanvasController.h"

namespace {

// The level's marker of this name, or null.
ks::Transform* FindMarker(const char* name) {
    GameManager* gm = GameManager::Instance;
    LevelManager* level = gm ? gm->currentLevel.Get() : nullptr;
    return level ? level->transform().Find(name) : nullptr;
}

// The first living enemy of the list, or null.
ks::Character* FirstEnemy() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return nullptr;
    for (const ks::Ref<ks::Character>& enemy : gm->listCurrentEnemy)
        if (enemy) return enemy.Get();
    return nullptr;
}

}  // namespace

void Tutorial_UI::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    // The handlers hold a Ref and test it, so a click that arrives after this screen is gone does
    // nothing.
    ks::Ref<Tutorial_UI> self(this);
    if (btnPathFinding)
        btnPathFinding->onClick.AddListener([self] {
            if (self) self->OnClickToMoving();
        });
    if (btnSkip)
        btnSkip->onClick.AddListener([self] {
            if (self) self->OnClickSkip();
        });
    GameManager* gm = GameManager::Instance;
    if (ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr)
        player->playerID = std::string(StringHelper::PLAYER_ID_DEFAULT);
    // The panel's colour has to be saved before HideDarkPanel, which writes colorPanel back with
    // alpha 0.
    if (imgPanel) colorPanel = imgPanel->color;
    HideDarkPanel();
    HideCursor();
    if (txtContent) {
        if (auto* rect = ks::RectTransform::Of(txtContent->gameObject())) {
            // Anchored from 0 to 1 across, the width is the parent's plus sizeDelta.x: a parent
            // 1080 wide gives 1000, 40 free at each side. The pivot at the bottom middle lifts the
            // box 60 above the lower edge.
            rect->anchorMin = {0.0f, 0.0f};
            rect->anchorMax = {1.0f, 0.0f};
            rect->pivot = {0.5f, 0.0f};
            // Across the screen, less a margin each side, at its own height.
            rect->sizeDelta = {-80.0f, rect->sizeDelta.y};
            rect->anchoredPosition = {0.0f, 60.0f};
        }
    }
    finished_ = false;
    stepTutorial = StepTutorial::Tutorial_Kill_Enemy;
    CheckStep();
}

void Tutorial_UI::HideLayer() {
    CancelPending();
    // BoxWall::Working is shared by the boxes and outlives this screen, so HideLayer, OnDisable,
    // OnDestroy and Finish set it back; left false, it would carry over into the level.
    BoxWall::Working = true;
}

void Tutorial_UI::OnDisable() {
    KorvaneSoldierCanvas::OnDisable();
    CancelPending();
    BoxWall::Working = true;
}

void Tutorial_UI::OnDestroy() {
    CancelPending();
    BoxWall::Working = true;
    KorvaneSoldierCanvas::OnDestroy();
}

void Tutorial_UI::Update() {
    KorvaneSoldierCanvas::Update();
    // The camera follows the player: the cursor stays over its point of the world.
    if (IsCursorShown()) FollowCursorTarget();
    if (!pending_ || finished_ || IsClosing()) return;
    // waitFrame_ means run at the next Update rather than count time. With delay_ at or below zero
    // the step runs now, which is how the retries in StepKillEnemy and StepMoving come back.
    if (waitFrame_) {
        waitFrame_ = false;
        if (delay_ <= 0.0f) return RunStep();
        return;
    }
    delay_ -= engine().time().deltaTime;
    // A timed step goes through CheckStep, not RunStep: the kill and shoot steps then wait one
    // more frame, the two moving steps run at once.
    if (delay_ <= 0.0f) CheckStep();
}

void Tutorial_UI::CheckStep() {
    pending_ = false;
    if (finished_) return;
    switch (stepTutorial) {
        case StepTutorial::Tutorial_Kill_Enemy:
        case StepTutorial::Tutorial_Shoot_Box:
            pending_ = true;
            waitFrame_ = true;
            delay_ = 0.0f;
            return;
        case StepTutorial::Tutorial_Moving:
        case StepTutorial::Tutorial_LastMove:
            return RunStep();
    }
}

void Tutorial_UI::RunStep() {
    // Cleared before the step runs, because the step may set it again to retry next frame.
    pending_ = false;
    switch (stepTutorial) {
        case StepTutorial::Tutorial_Kill_Enemy:
            return StepKillEnemy();
        case StepTutorial::Tutorial_Shoot_Box:
            return StepShootBox();
        case StepTutorial::Tutorial_Moving:
            return StepMoving();
        case StepTutorial::Tutorial_LastMove:
            return StepLastMove();
    }
}

void Tutorial_UI::Schedule(StepTutorial step, float delay) {
    stepTutorial = step;
    pending_ = true;
    waitFrame_ = false;
    delay_ = delay;
}

void Tutorial_UI::CancelPending() {
    pending_ = false;
    waitFrame_ = false;
    delay_ = 0.0f;
}

void Tutorial_UI::StepKillEnemy() {
    ks::Character* enemy = FirstEnemy();
    // No enemy yet: look again next frame rather than point at nothing.
    if (!enemy) {
        // stepTutorial is unchanged and delay_ is still zero, so the next Update lands here again.
        pending_ = waitFrame_ = true;
        return;
    }
    // Off while the enemy is the target; StepShootBox turns it on, and the tap on the box turns it
    // off again until the tutorial ends.
    BoxWall::Working = false;
    if (objArrowGoUp) objArrowGoUp->SetActive(false);
    PlaceCursorOver(enemy->transform().position());
    SetInstruction(contentShootingEnemy);
    ShowDarkPanel();
    SetCursorAction(&Tutorial_UI::OnClickEnemyPosition);
    if (btnPathFinding) btnPathFinding->gameObject().SetActive(false);
}

void Tutorial_UI::OnClickEnemyPosition() {
    OnTouchFxShow();
    HideDarkPanel();
    HideCursor();
    // Hiding the cursor leaves cursorWorld_ untouched, so the walk still goes to the marked point.
    WalkToCursor();
    Schedule(StepTutorial::Tutorial_Shoot_Box, kDelayAfterEnemy);
}

void Tutorial_UI::StepShootBox() {
    BoxWall::Working = true;
    const ks::Transform* marker = FindMarker(kMarkerBox);
    transfBoxToShoot = nullptr;
    if (marker) {
        // Starts at the radius and shrinks to the best distance so far: of boxes 0.4 and 0.2 away,
        // both inside the radius, the one at 0.2 wins. A box exactly kNearRadius away is not
        // taken.
        float best = kNearRadius;
        for (BoxWall* box : engine().scene().FindObjectsOfType<BoxWall>()) {
            const float d = ks::Vec2::Distance(box->transform().position(), marker->position());
            if (d < best) {
                best = d;
                transfBoxToShoot = ks::Ref<ks::Transform>(&box->transform());
            }
        }
    }
    // A level without the marker or its box has no barrel to show: on to the next step.
    if (!transfBoxToShoot) {
        ks::Log::Warning("tutorial: no box near the marker \"Tut2\"; the barrel step is skipped");
        stepTutorial = StepTutorial::Tutorial_Moving;
        return CheckStep();
    }
    if (objArrowGoUp) objArrowGoUp->SetActive(false);
    if (btnPathFinding) btnPathFinding->gameObject().SetActive(false);
    SetInstruction(contentShootingBox);
    ShowDarkPanel();
    PlaceCursorOver(transfBoxToShoot->position());
    SetCursorAction(&Tutorial_UI::OnPointerClickBoxWall);
}

void Tutorial_UI::OnPointerClickBoxWall() {
    BoxWall::Working = false;
    // With no box left in transfBoxToShoot no target is set, but the walk and the next step go
    // ahead, so the tutorial does not stall here.
    if (GameManager* gm = GameManager::Instance; gm && transfBoxToShoot)
        gm->TrySetTargetBoxWallShootForPlayer(transfBoxToShoot.Get());
    WalkToCursor();
    HideCursor();
    OnTouchFxShow();
    HideDarkPanel();
    Schedule(StepTutorial::Tutorial_Moving, kDelayAfterBox);
}

void Tutorial_UI::StepMoving() {
    // A player still shooting the barrel stays put whatever it is told, so the move would be lost:
    // wait for the barrel (a while at most).
    GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    const ks::GameObject* target = player ? player->target.Get() : nullptr;
    if (target && target->GetComponent<BoxWall>() && waited_ < kMaxWaitForBox) {
        // Adds up frame time over the retries, so the wait ends after about kMaxWaitForBox seconds
        // even if the box still stands; the step is then shown anyway.
        waited_ += engine().time().deltaTime;
        pending_ = waitFrame_ = true;
        return;
    }
    waited_ = 0.0f;
    BoxWall::Working = false;
    const ks::Transform* marker = FindMarker(kMarkerMove);
    if (!marker) {
        ks::Log::Warning("tutorial: no marker \"PointToMove\"; the moving step is skipped");
        stepTutorial = StepTutorial::Tutorial_LastMove;
        return CheckStep();
    }
    SetInstruction(contentMoving);
    ShowDarkPanel();
    if (btnPathFinding) btnPathFinding->gameObject().SetActive(false);
    PlaceCursorOver(marker->position());
    SetCursorAction(&Tutorial_UI::OnPointerClickMoving);
}

void Tutorial_UI::OnPointerClickMoving() {
    WalkToCursor();
    OnTouchFxShow();
    HideCursor();
    HideDarkPanel();
    Schedule(StepTutorial::Tutorial_LastMove, kDelayAfterMove);
}

void Tutorial_UI::StepLastMove() {
    GameManager* gm = GameManager::Instance;
    const ks::Character* player = gm ? gm->mainCharacter.Get() : nullptr;
    // The first enemy in the list is the fallback: the loop replaces it by the nearest one within
    // kNearRadius of the player, and if none is that close the cursor points at the first, however
    // far.
    ks::Character* chosen = FirstEnemy();
    if (player && gm) {
        float best = kNearRadius;
        for (const ks::Ref<ks::Character>& enemy : gm->listCurrentEnemy) {
            if (!enemy) continue;
            const float d = ks::Vec2::Distance(enemy->transform().position(), player->transform().position());
            if (d < best) {
                best = d;
                chosen = enemy.Get();
            }
        }
    }
    // Nobody left to point at: the walk-through is over.
    if (!chosen) return Finish();
    ShowDarkPanel();
    SetInstruction(contentLetGo);
    PlaceCursorOver(chosen->transform().position());
    SetCursorAction(&Tutorial_UI::OnClickLetGo);
    if (btnPathFinding) btnPathFinding->gameObject().SetActive(false);
}

void Tutorial_UI::OnClickLetGo() {
    WalkToCursor();
    Finish();
}

void Tutorial_UI::OnClickSkip() {
    Finish();
}

void Tutorial_UI::Finish() {
    // Skip and the last tap both lead here; the flag lets the first one through, so the HUD is
    // opened a single time, and it also stops Update and CheckStep from starting another step.
    if (finished_) return;
    finished_ = true;
    CancelPending();
    HideCursor();
    HideDarkPanel();
    BoxWall::Working = true;
    if (dataGlobal && dataGlobal->userProfile) dataGlobal->userProfile->SetPlayedTutorial();
    if (controller) controller->ShowLayer(UICanvasKey::INGAME);
    Close();
}

void Tutorial_UI::OnClickToMoving() {
    WalkToTouch();
}

void Tutorial_UI::ShowDarkPanel() {
    if (imgPanel) imgPanel->color = colorPanel.WithAlpha(kPanelAlpha);
    if (txtContent) txtContent->gameObject().SetActive(true);
}

void Tutorial_UI::HideDarkPanel() {
    if (imgPanel) imgPanel->color = colorPanel.WithAlpha(0.0f);
    if (txtContent) txtContent->gameObject().SetActive(false);
}

void Tutorial_UI::OnTouchFxShow() {
    if (!fxTouch) return;
    if (auto* rect = ks::RectTransform::Of(*fxTouch)) rect->anchoredPosition = ScreenToCanvas(TouchScreen());
    fxTouch->SetActive(false);
    fxTouch->SetActive(true);
}

void Tutorial_UI::OnTouchFxButton() {
    if (!fxTouch || !btnCursor) return;
    auto* rect = ks::RectTransform::Of(*fxTouch);
    const auto* cursor = transfCursor ? ks::RectTransform::Of(transfCursor->gameObject()) : nullptr;
    if (rect && cursor) rect->anchoredPosition = cursor->anchoredPosition;
    fxTouch->SetActive(false);
    fxTouch->SetActive(true);
}

bool Tutorial_UI::IsCursorShown() const {
    return transfCursor && transfCursor->gameObject().activeSelf();
}

void Tutorial_UI::SetCursorAction(void (Tutorial_UI::*handler)()) {
    if (!btnCursor) return;
    // The steps share one button: without this the handlers of earlier steps would run as well on
    // the next tap.
    btnCursor->onClick.RemoveAllListeners();
    ks::Ref<Tutorial_UI> self(this);
    btnCursor->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
    });
}

void Tutorial_UI::PlaceCursorOver(ks::Vec2 world) {
    // Kept even when there is no cursor image, since WalkToCursor sends the player to this point.
    cursorWorld_ = world;
    if (!transfCursor) return;
    FollowCursorTarget();
    transfCursor->gameObject().SetActive(true);
}

void Tutorial_UI::FollowCursorTarget() {
    const ks::Camera* cam = ks::Camera::Main(engine().scene());
    ks::RectTransform* rect = transfCursor ? ks::RectTransform::Of(transfCursor->gameObject()) : nullptr;
    if (!cam || !rect) return;
    rect->anchoredPosition = ScreenToCanvas(cam->WorldToScreen(cursorWorld_, ks::InputSystem::kCanvasSize));
}

void Tutorial_UI::HideCursor() {
    if (transfCursor) transfCursor->gameObject().SetActive(false);
}

void Tutorial_UI::WalkToTouch() {
    GameManager* gm = GameManager::Instance;
    RenderMapManager* map = gm ? gm->renderMapManager.Get() : nullptr;
    const ks::Camera* cam = ks::Camera::Main(engine().scene());
    if (!map || !cam) return;
    map->UpdateNewPositionPathFinding(cam->ScreenToWorld(TouchScreen(), ks::InputSystem::kCanvasSize));
}

void Tutorial_UI::WalkToCursor() {
    GameManager* gm = GameManager::Instance;
    RenderMapManager* map = gm ? gm->renderMapManager.Get() : nullptr;
    if (map) map->UpdateNewPositionPathFinding(cursorWorld_);
}

void Tutorial_UI::SetInstruction(const std::string& text) {
    if (txtContent) txtContent->SetText(text);
}

ks::Vec2 Tutorial_UI::TouchScreen() const {
    const ks::InputSystem* input = engine().GetSystem<ks::InputSystem>();
    // With no input system the middle of the screen stands in for the touch.
    return input ? input->GetPointerPosition() : ks::InputSystem::kCanvasSize * 0.5f;
}

ks::Vec2 Tutorial_UI::ScreenToCanvas(ks::Vec2 screen) const {
    // Canvas space has its origin at the bottom left, y up; the cursor sits on the middle of its
    // parent, which covers the screen.
    const ks::Vec2 half = ks::InputSystem::kCanvasSize * 0.5f;
    // Moves the origin to the middle and flips y, which grows downward on the screen. On a canvas
    // of 1080 by 1920, the point (540, 480) becomes (0, 480) and the top left corner (0, 0)
    // becomes (-540, 960).
    return {screen.x - half.x, half.y - screen.y};
}
