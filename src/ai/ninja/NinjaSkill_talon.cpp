/*
 * Switches the ninja between its path-finding route and a straight walk to the route's last
 * waypoint through obstacles and boxes. OnPerformAction runs the clock and calls SetTalon, which
 * flips the phase at once, while I_Change carries out the movement part kChangeDelay later. Going
 * through walls works by taking layers out of the controller's obstacleMask, and SetPassThrough
 * keeps the old mask to put back. A timed ending is put off while MeasureOnObject finds the ninja
 * touching a wall; death and disable end the phase without waiting.
 */
#include "ai/ninja/NinjaSkill_talon.h"

#include "map/CharacterPathfinder2D.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/CharacterMovement.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics2D.h"

ks::LayerMask NinjaSkill_talon::PassedLayers() {
    return ks::LayerMask::FromLayer(ks::Layers::Obstacle) | ks::LayerMask::FromLayer(ks::Layers::Box);
}

void NinjaSkill_talon::OnInit() {
    if (initialized()) return;
    NinjaSkill_base::OnInit();
    _char = OwnCharacter();
    if (!pathFinder) pathFinder = gameObject().GetComponent<CharacterPathfinder2D>();
    if (!Movement) Movement = gameObject().GetComponent<ks::CharacterMovement>();
    CountDownTimer = static_cast<float>(engine().random().Range(0, 5));
    if (!Anim)
        if (ks::Character* c = _char.Get())
            Anim = c->modelObject().GetComponentInChildren<ks::SkeletonRenderer>(true);
    SetAlpha(1.0f);
}

bool NinjaSkill_talon::RouteEnd(ks::Vec2& out) const {
    const CharacterPathfinder2D* finder = pathFinder.Get();
    if (!finder || !finder->Waypoints || finder->Waypoints->empty()) return false;
    const Toolbox::Point3& last = finder->Waypoints->back();
    out = {last.x, last.y};
    return true;
}

void NinjaSkill_talon::SteerToRouteEnd() {
    ks::Character* c = _char.Get();
    ks::CharacterMovement* movement = Movement.Get();
    ks::Vec2 end;
    if (!c || !movement || !RouteEnd(end)) return;
    c->movementType = ks::MovementType::JoyStick;
    const ks::Vec2 toEnd = end - transform().position();
    // An offset of (3, 4) is 5 long, so the ninja walks on with input (0.6, 0.8); at (0.3, 0.3),
    // about 0.42 long, it stops.
    if (toEnd.Length() <= kArriveDistance) {
        movement->SetMovement({});
        if (CharacterPathfinder2D* finder = pathFinder.Get()) finder->IsMoving = false;
        return;
    }
    // The raw offset would be far over the input's unit range and race the ninja across the map.
    movement->SetMovement(toEnd.Normalized());
}

bool NinjaSkill_talon::MeasureOnObject() const {
    const ks::Character* c = _char.Get();
    const ks::CharacterController2D* body = c ? c->controller() : nullptr;
    const ks::Collider* own = body ? body->movementCollider() : nullptr;
    const float radius = c && c->GetSizeCharacter() > 0.0f ? c->GetSizeCharacter() : 0.4f;
    // Side walls are not passed through, but touching one still counts, so the timed phase does
    // not end against one. Objects tagged Enemy do not count.
    const ks::LayerMask walls = PassedLayers() | ks::LayerMask::FromLayer(ks::Layers::WallBoundSide);
    for (ks::Collider* hit :
         ks::Physics2D::OverlapCircleAll(transform().position(), radius, ks::QueryFilter(walls, own, false)))
        if (hit && !hit->gameObject().CompareTag("Enemy")) return true;
    return false;
}

void NinjaSkill_talon::SetPassThrough(bool on) {
    ks::Character* c = _char.Get();
    ks::CharacterController2D* body = c ? c->controller() : nullptr;
    // A repeated request must stop here: saving the mask a second time would store the one already
    // stripped of the passed layers, and the walls would never come back.
    if (!body || on == passing_) return;
    passing_ = on;
    if (on) {
        savedMask_ = body->obstacleMask;
        body->obstacleMask = savedMask_ & ~PassedLayers();
    } else {
        body->obstacleMask = savedMask_;
    }
}

void NinjaSkill_talon::SetAlpha(float alpha) {
    if (ks::SkeletonRenderer* skeleton = Anim.Get()) skeleton->SetAlpha(alpha);
}

void NinjaSkill_talon::SetTalon(bool on) {
    if (on == isTalon_) return;
    isTalon_ = on;
    ShowSmoke();
    // A change still waiting is cancelled, so an old request cannot act after a newer one.
    if (change_ != 0) StopRoutine(change_);
    change_ = 0;
    if (!on) {
        // Clear of every wall now (the phase ends only then): walls hold it again from here on, and it
        // stands until the new route is found.
        SetPassThrough(false);
        if (ks::CharacterMovement* movement = Movement.Get()) movement->SetMovement({});
    }
    // When the phase starts, walls still block the ninja: passing through begins in I_Change, 0.2
    // seconds from now.
    if (isActiveAndEnabled()) change_ = StartRoutine(I_Change(on));
}

ks::Routine NinjaSkill_talon::I_Change(bool on) {
    co_await ks::WaitForSeconds{kChangeDelay};
    // Cleared first: during the countdown OnPerformAction waits for 0 before it steers, and
    // SetTalon must not stop a routine that is already past its wait.
    change_ = 0;
    ks::Vec2 end;
    ks::Character* c = _char.Get();
    // The route may have been dropped meanwhile (the chase ended): then there is nowhere to go.
    if (!c || !RouteEnd(end)) {
        if (on) isTalon_ = false;
        SetAlpha(1.0f);
        co_return;
    }
    if (on) {
        SetPassThrough(true);
        SteerToRouteEnd();
        SetAlpha(kTalonAlpha);
    } else {
        c->movementType = ks::MovementType::PathFinding;
        if (CharacterPathfinder2D* finder = pathFinder.Get()) finder->SetNewDestination(end);
        SetAlpha(1.0f);
    }
}

void NinjaSkill_talon::OnPerformAction() {
    ks::Vec2 end;
    // Without a route the clock stands still and no new phase starts.
    if (!RouteEnd(end)) {
        // The route was dropped mid-phase: the phase ends as soon as the ninja stands clear.
        if (isTalon_ && !(isOnObject_ = MeasureOnObject())) SetTalon(false);
        return;
    }
    if (isTalon_) isOnObject_ = MeasureOnObject();
    // The timer is not reloaded while the ninja is inside a wall, so it stays at or below 0 and
    // this check repeats each frame until the ninja is clear. Then the phase ends and a full
    // TimeOut starts, 5 seconds by default.
    if (CountDownTimer <= 0.0f) {
        if (isTalon_ && isOnObject_) {
            SteerToRouteEnd();
            return;
        }
        if (isTalon_) {
            SetTalon(false);
            CountDownTimer = TimeOut;
        } else {
            SetTalon(true);
            CountDownTimer = LifeTime;
        }
        return;
    }
    CountDownTimer -= engine().time().deltaTime;
    ks::Character* c = _char.Get();
    if (!c) return;
    if (!isTalon_)
        c->movementType = ks::MovementType::PathFinding;
    else if (change_ == 0)
        SteerToRouteEnd();
}

void NinjaSkill_talon::OnExitState() {
    // A new state brings its own movement; the ninja must not be left able to walk into walls.
    if (!isTalon_) return;
    if (MeasureOnObject()) return;
    SetTalon(false);
}

void NinjaSkill_talon::OnDeath() {
    // A change still waiting could otherwise turn wall passing back on for a dead ninja.
    if (change_ != 0) StopRoutine(change_);
    change_ = 0;
    isTalon_ = false;
    SetPassThrough(false);
    SetAlpha(1.0f);
}

void NinjaSkill_talon::OnDisable() {
    change_ = 0;
    isTalon_ = false;
    SetPassThrough(false);
    SetAlpha(1.0f);
    NinjaSkill_base::OnDisable();
}
