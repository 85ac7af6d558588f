#pragma once
#include "platform/core/ListenerList.h"
#include "platform/framework/AIDecision.h"

namespace ks {
class GameObject;
}

// Answers a hit. The first hit in a state makes the enemy turn to its attacker much faster; every
// hit makes the player its target, alerts the idle neighbours within their own call radius and
// sends the enemy to "Shoot" (it sees the player, or is a sniper) or "Chase". Decides whether a hit
// came in this state. It is one of its health's hit listeners (the flash and the bar stay), from
// enable to disable.
class AIDecisionGetHit : public ks::AIDecision {
public:
    // Tunes the turn after a hit: RotateToTarget becomes 4 - TimeDelay + 1 (1 when not positive).
    float TimeDelay = 0.5f;
    bool IsGetHit = false;

    bool Decide() override { return IsGetHit; }
    void OnExitState() override { IsGetHit = false; }
    void OnEnable() override;
    void OnDisable() override;

    // What a hit runs (the health's listener calls it).
    void OnHit();
    // The turn speed a hit gives for a TimeDelay.
    static float HitTurnSpeed(float timeDelay);

private:
    ks::ListenerList<int, ks::GameObject*>::Id hitListener_ = 0;
};
