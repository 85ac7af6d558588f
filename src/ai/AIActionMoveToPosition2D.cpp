/*
 * Runs an alert from entry to isDoneAction. OnEnterState resets the route flag and countdown,
 * shows the mark and picks a destination; PerformAction then runs while the route is moving, and
 * once it stops either finishes or plans again toward the player. Speed and animation rate are
 * raised only on the way, and OnExitState restores both.
 */
#include "ai/AIActionMoveToPosition2D.h"

#include "ai/EnemyLight.h"
#include "ai/EnemyParts.h"
#include "ai/EnemySight.h"
#include "level/EnemyBrain.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"
#include "presentation/SkeletonAnimationController.h"

void AIActionMoveToPosition2D::Initialization() {
    // Kept as the base for every later speed, so the boost never compounds: a speed of 3 becomes 6
    // at SpeedUp 2, however many frames it is applied.
    if (ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject())) normal_speed = m->movementSpeed;
    EnemyLight::SetAlert(gameObject(), false);
}

void AIActionMoveToPosition2D::OnEnterState() {
    EnemyParts::HandToFollower(gameObject());
    EnemyParts::FaceMovement(gameObject());
    if (CharacterRotation2D* r = EnemyParts::RotationOf(gameObject())) r->StopSearching();
    // Cleared before a destination is chosen, so a flag left from an earlier route is not taken
    // for a new one.
    if (CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject())) route->IsMoving = false;
    ShowWarning();
    EnemyLight::SetAlert(gameObject(), true);
    IsStartCountDown = false;
    CountDownTimer = TimeInState;
    ChooseDestination();
}

ks::Vec2 AIActionMoveToPosition2D::RandomNear(ks::Vec2 centre) {
    // A point inside a ball of radius 2, seen from above.
    ks::Random& random = engine().random();
    // Draws from a cube until the point falls in the unit ball, about two tries on average. {0.6,
    // 0.6, 0.6} sums to 1.08 and is rejected; with z at 0.5 it is 0.97 and gives an offset of
    // {1.2, 1.2}.
    for (;;) {
        const float x = random.Range(-1.0f, 1.0f), y = random.Range(-1.0f, 1.0f),
                    z = random.Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return centre + ks::Vec2{x, y} * 2.0f;
    }
}

void AIActionMoveToPosition2D::ChooseDestination() {
    ks::AIBrain* b = brain();
    ks::GameObject* target = b ? b->target.Get() : nullptr;
    CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject());
    if (!target) {
        // With no target, a "Chase" state still goes after the player once PerformAction finds the
        // enemy standing.
        IsChasePlayer = true;
        return;
    }
    if (const ks::Character* c = target->GetComponent<ks::Character>()) {
        IsChasePlayer = c->characterType == ks::CharacterType::Player;
        if (route) route->SetNewDestination(RandomNear(target->transform().position()));
        return;
    }
    IsChasePlayer = false;
    const ks::Vec2 p = RandomNear(target->transform().position());
    // A second noise close to the first does not restart the investigation.
    if (ks::Vec2::Distance(p, OldPos) < 1.0f) return;
    if (route) route->SetNewDestination(RandomNear(target->transform().position()));
    OldPos = p;
}

void AIActionMoveToPosition2D::PerformAction() {
    EnemyParts::FaceMovement(gameObject());
    // Once started, the countdown also runs while later routes are walked.
    if (IsStartCountDown) CountDownTimer -= engine().time().deltaTime;
    CharacterPathfinder2D* route = EnemyParts::RouteOf(gameObject());
    ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject());
    if (route && route->IsMoving) {
        if (m) m->movementSpeed = normal_speed * SpeedUp;
        SetWalkTimeScale(2.0f);
        PlaceWarning();
        return;
    }
    if (m) m->movementSpeed = normal_speed;
    SetWalkTimeScale(1.0f);
    const ks::AIBrain* b = brain();
    // A noise, a body or a state other than "Chase" is finished as soon as the route ends.
    if (!b || b->currentStateName() != EnemySight::kChase || !IsChasePlayer) {
        isDoneAction = true;
        return;
    }
    IsStartCountDown = true;
    const ks::Character* player = EnemySight::Player();
    // Tested only while standing, so a route under way is walked to its end even after time runs
    // out.
    if (CountDownTimer <= 0.0f || !player) {
        isDoneAction = true;
        return;
    }
    if (route) route->SetNewDestination(player->transform().position());
    PlaceWarning();
}

void AIActionMoveToPosition2D::OnExitState() {
    EnemyParts::TakeBackFromFollower(gameObject());
    // The state can be left in mid-route, while the speed is still raised.
    if (ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject())) m->movementSpeed = normal_speed;
    SetWalkTimeScale(1.0f);
    EnemyLight::SetAlert(gameObject(), false);
}

void AIActionMoveToPosition2D::ShowWarning() {
    auto* b = gameObject().GetComponent<EnemyBrain>();
    ks::GameObject* mark = b ? b->alertMark.Get() : nullptr;
    if (!mark) return;
    PlaceWarning();
    mark->SetActive(true);
    // The delayed call holds a Ref and checks it, since the mark may be gone by then.
    ks::Ref<ks::GameObject> held(mark);
    Invoke(
        [held] {
            if (ks::GameObject* m = held.Get()) m->SetActive(false);
        },
        WarningSeconds);
}

void AIActionMoveToPosition2D::PlaceWarning() {
    auto* b = gameObject().GetComponent<EnemyBrain>();
    if (ks::GameObject* mark = b ? b->alertMark.Get() : nullptr)
        mark->transform().SetPosition(transform().position() + WarningOffset);
}

void AIActionMoveToPosition2D::SetWalkTimeScale(float scale) {
    ks::Character* c = EnemyParts::CharacterOf(gameObject());
    auto* anim = c ? c->modelObject().GetComponent<SkeletonAnimationController>() : nullptr;
    if (anim && anim->Run_entry) anim->Run_entry->SetTimeScale(scale);
}
