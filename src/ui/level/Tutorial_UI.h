#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "ui/common/CursorAnimationEvent.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace ks

enum class StepTutorial : int {
    Tutorial_Kill_Enemy = 0,
    Tutorial_Shoot_Box = 1,
    Tutorial_Moving = 2,
    Tutorial_LastMove = 3,
};

// The first level's walk-through: a dimmed screen, one instruction and a cursor over the thing to
// touch, in four steps (kill an enemy, blast a barrel, move to a point, go). The end or a skip marks
// the tutorial played and opens the HUD. Box taps are off while the tutorial points elsewhere and on
// again whenever the layer goes away. Delays run in game time and die with the layer.
class Tutorial_UI : public KorvaneSoldierCanvas, public TutorialTouchTarget {
public:
    static constexpr const char* kTemplate = "LayerTutorial";
    // The level's markers of the steps, and how near a box must be to the barrel marker.
    static constexpr const char* kMarkerBox = "Tut2";
    static constexpr const char* kMarkerMove = "PointToMove";
    static constexpr float kNearRadius = 100.0f;
    // Delays after each touch before the next step (seconds of game time).
    static constexpr float kDelayAfterEnemy = 4.0f;
    static constexpr float kDelayAfterBox = 2.0f;
    static constexpr float kDelayAfterMove = 3.0f;
    static constexpr float kPanelAlpha = 0.3f;
    // How long the moving step waits for the player to finish the barrel.
    static constexpr float kMaxWaitForBox = 5.0f;

    ks::Ref<ks::Transform> transfCursor;
    ks::Ref<ks::GameObject> parentCursor;
    ks::Ref<ks::Button> btnCursor;
    ks::Ref<ks::Image> imgPanel;
    ks::Color colorPanel;
    ks::Ref<ks::Button> btnPathFinding;
    ks::Ref<ks::Button> btnSkip;
    ks::Ref<ks::Text> txtContent;
    std::string contentLetGo = "Let\u2019s go";
    std::string contentMoving = "Touch to move";
    std::string contentShootingBox = "Tap to blast barrels and earn more money ";
    std::string contentShootingEnemy = "Touch to kill the enemy";
    ks::Ref<ks::GameObject> fxTouch;
    ks::Ref<ks::GameObject> objArrowGoUp;
    StepTutorial stepTutorial = StepTutorial::Tutorial_Kill_Enemy;
    ks::Ref<ks::Transform> transfBoxToShoot;

    void StartLayer() override;
    void HideLayer() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Runs the current step: steps 0 and 1 a frame later, 2 and 3 at once.
    void CheckStep();
    void OnClickSkip();
    void OnClickToMoving();
    void OnClickEnemyPosition();
    void OnPointerClickBoxWall();
    void OnPointerClickMoving();
    void OnClickLetGo();
    void ShowDarkPanel();
    void HideDarkPanel();
    void OnTouchFxShow();
    void OnTouchFxButton();
    void OnTouchTutorial() override { OnTouchFxButton(); }

    // Whether a step waits for its time (tests and tours).
    bool IsStepPending() const { return pending_; }
    bool IsCursorShown() const;

    static void RegisterTemplate(ks::Engine& engine);

private:
    void RunStep();
    void StepKillEnemy();
    void StepShootBox();
    void StepMoving();
    void StepLastMove();
    // The tutorial is over (its end or a skip): played, boxes on, the HUD, closed.
    void Finish();
    void Schedule(StepTutorial step, float delay);
    void CancelPending();
    void SetCursorAction(void (Tutorial_UI::*handler)());
    void PlaceCursorOver(ks::Vec2 world);
    void HideCursor();
    // Puts the cursor over its point of the world as the camera shows it now.
    void FollowCursorTarget();
    void WalkToTouch();
    // The cursor is where its touch lands: walks to the point the cursor shows.
    void WalkToCursor();
    void SetInstruction(const std::string& text);
    ks::Vec2 TouchScreen() const;
    // The point of the canvas under a screen pixel (the layer's content root space).
    ks::Vec2 ScreenToCanvas(ks::Vec2 screen) const;

    bool pending_ = false;
    bool waitFrame_ = false;
    float delay_ = 0.0f;
    bool finished_ = false;
    ks::Vec2 cursorWorld_;
    float waited_ = 0.0f;
};
