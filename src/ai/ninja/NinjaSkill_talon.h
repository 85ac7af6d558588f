#pragma once
#include "ai/ninja/NinjaSkill_base.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"

class CharacterPathfinder2D;
namespace ks {
class CharacterMovement;
class SkeletonRenderer;
}  // namespace ks

// Walks through walls: while the ninja follows a route, it alternates TimeOut seconds on the route with
// LifeTime seconds of going straight for the route's end, half transparent, through obstacles and
// boxes (never through the window's side walls). It never comes out of the phase inside a wall: it
// keeps going until it is clear. It can be targeted all along.
class NinjaSkill_talon : public NinjaSkill_base {
public:
    static constexpr float kChangeDelay = 0.2f;
    // Nearer than this to the route's end it stops.
    static constexpr float kArriveDistance = 0.5f;
    static constexpr float kTalonAlpha = 0.5f;

    ks::Ref<ks::Character> _char;
    ks::Ref<ks::CharacterMovement> Movement;
    ks::Ref<CharacterPathfinder2D> pathFinder;
    float LifeTime = 5.0f;
    // The body's skeleton (the model's when not authored).
    ks::Ref<ks::SkeletonRenderer> Anim;

    bool IsTalon() const { return isTalon_; }
    // The ninja overlaps an obstacle, a box or a side wall (measured every frame of the phase).
    bool IsOnObject() const { return isOnObject_; }
    // The layers the ninja passes through during the phase.
    static ks::LayerMask PassedLayers();

    // Starts or ends the phase (a request for the phase it is in is ignored).
    void SetTalon(bool on);

    void OnInit() override;
    void OnPerformAction() override;
    void OnExitState() override;
    void OnDeath() override;
    void OnDisable() override;

private:
    ks::Routine I_Change(bool on);
    // The route's last waypoint, or false when the route is empty.
    bool RouteEnd(ks::Vec2& out) const;
    // Goes straight for the route's end (unit input), stopping within kArriveDistance.
    void SteerToRouteEnd();
    bool MeasureOnObject() const;
    void SetPassThrough(bool on);
    void SetAlpha(float alpha);

    bool isTalon_ = false;
    bool isOnObject_ = false;
    bool passing_ = false;
    ks::LayerMask savedMask_;
    ks::RoutineId change_ = 0;
};
