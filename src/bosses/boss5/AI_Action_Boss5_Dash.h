#pragma once
#include <string>

#include "bosses/boss5/Boss5Data.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/AIAction.h"

namespace ks {
class CharacterDash2D;
class Collider;
class GameObject;
}  // namespace ks

// Boss 5's charged dash: it aims at the soldier for `AimDuration` seconds (its warning), then dashes
// at least 5 units toward where the soldier stands (along its own facing when the soldier stands on
// it), its dash area live and its body box off for the dash. The dash's damage area is a collider
// switched on and off; the attack ends with the dash animation, or `DashTime` + 1 s after the dash
// began when the animation never says so.
class AI_Action_Boss5_Dash : public ks::AIAction {
public:
    enum class DashState { AIM = 0, DASH = 1 };

    DataBoss5_Dash dataDash;
    // The dash's damage area (its colliders are switched on only during the dash).
    ks::Ref<ks::GameObject> damageDash;
    // The boss's body box, off during the dash so it passes the soldier.
    ks::Ref<ks::Collider> characterBox;
    ks::Ref<ks::GameObject> Partical_Dash;
    std::string anim_aimDash = "aim_dash";
    std::string anim_dash = "dash";
    std::string anim_walk = "walk";
    float timer = 0.0f;
    float AimTime = 1.0f;
    float DashTime = 2.0f;
    ks::Vec2 HitPoint;
    DashState state = DashState::AIM;

    void Initialization() override;
    void OnEnterState() override;
    void PerformAction() override;
    void OnExitState() override;

    // The dash's distance and direction, chosen when the aim ends.
    float dashDistance() const { return dashDistance_; }
    ks::Vec2 dashDirection() const { return dashDirection_; }

private:
    void StartDashAnimation();
    void BeginDash();
    void EndDash();
    void SetDamageArea(bool on);
    void StopEffectLooping();
    void DropHandlers();

    ks::Ref<ks::CharacterDash2D> dash2D_;
    float dashDistance_ = 0.0f;
    ks::Vec2 dashDirection_;
    float sinceBegin_ = -1.0f;
    ks::AnimSignal<ks::TrackEntry&, const ks::AnimationEvent&>::Id eventHandler_ = 0;
    ks::AnimSignal<ks::TrackEntry&>::Id completeHandler_ = 0;
    std::shared_ptr<ks::TrackEntry> dashEntry_;
    ks::Ref<ks::GameObject> aimMark_;
};
