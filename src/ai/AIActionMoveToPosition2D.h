#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

// Alert and chase by path-finding. On entry it shows the alert mark and turns the cone light red,
// then heads for its target: near the player (or a body) when the target is a character, near a
// noise point otherwise. Walking a route it runs at SpeedUp times its speed. In "Chase" after the
// player, each time a route ends it plans again to the player's position, for TimeInState seconds
// counted from the first time it stood still; then it sets isDoneAction (the search may begin).
class AIActionMoveToPosition2D : public ks::AIAction {
public:
    float SpeedUp = 2.0f;
    float TimeInState = 2.0f;
    ks::Vec2 WarningOffset{0.0f, 1.5f};
    // Seconds the alert mark stays up.
    float WarningSeconds = 1.0f;
    float normal_speed = 0.0f;
    bool IsStartCountDown = false;
    float CountDownTimer = 0.0f;
    bool IsChasePlayer = false;
    ks::Vec2 OldPos;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

private:
    // Where to go: the target (or noise point), plus a random point within 2 units.
    ks::Vec2 RandomNear(ks::Vec2 centre);
    void ChooseDestination();
    void ShowWarning();
    void PlaceWarning();
    void SetWalkTimeScale(float scale);
};
