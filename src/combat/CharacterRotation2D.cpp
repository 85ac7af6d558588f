/*
 * Turns a character's body a little each frame, by steps that RotationMode switches on and off.
 * The movement and target steps write the wanted rotation, which is then applied to the model; the
 * sweep and the fixed-angle turn run after that, so what they write shows in the next frame. The
 * steps also change the mode themselves when a sweep or a turn ends, and the probing routine waits
 * for those changes. The cone of vision gets the facing last.
 */
#include "combat/CharacterRotation2D.h"

#include <cmath>

#include "combat/RotationMath.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/Character.h"
#include "platform/framework/CharacterController2D.h"
#include "platform/framework/ConeOfVision2D.h"
#include "presentation/SkeletonAnimationController.h"

namespace {
// The engine's "equal rotations" tolerance: the arrival test of a fixed-angle turn.
constexpr float kArrivedDegrees = 0.16f;
}  // namespace

void CharacterRotation2D::Initialization() {
    CharacterAbility::Initialization();
    if (!Vision) Vision = gameObject().GetComponent<ks::ConeOfVision2D>();
    // Whatever facing the spawner gave the body before the first frame is kept.
    _newMovementQuaternion = ModelRotation();
    _goalRotation = _newMovementQuaternion;
    RefreshModelVectors();
}

void CharacterRotation2D::OnEnable() {
    isSearching_ = false;
}

ks::GameObject* CharacterRotation2D::Model() const {
    if (ks::GameObject* m = MovementRotatingModel.Get()) return m;
    return character() ? &character()->modelObject() : nullptr;
}

float CharacterRotation2D::ModelRotation() const {
    const ks::GameObject* m = Model();
    return m ? m->transform().rotation() : 0.0f;
}

void CharacterRotation2D::SwitchRotationType(RotationModes mode) {
    // Only the target step updates isFacing_, so without this an old true would outlive the change
    // of mode. Writing RotationMode directly does not clear it.
    isFacing_ = false;
    RotationMode = mode;
}

void CharacterRotation2D::CallRotateAngle(bool detect) {
    if (detect) {
        // Two probe routines at once would overwrite each other's _newAngle and RotationMode.
        if (detectRoutine_) StopRoutine(detectRoutine_);
        detectRoutine_ = StartRoutine(Detect_True_DirectTion());
    } else {
        RotationMode = RotationModes::Free;
        SearchSide = 1.0f;
    }
    isSearching_ = true;
    SetLookAnimation(true);
}

void CharacterRotation2D::StopSearching() {
    if (detectRoutine_) StopRoutine(detectRoutine_);
    detectRoutine_ = 0;
    // A character that was not searching keeps its present animation instead of being forced to
    // idle.
    if (!isSearching_) return;
    isSearching_ = false;
    SetLookAnimation(false);
}

// Facing 30 with a SearchAngle of 90 gives 75 up and -15 down, stored as 345. The upper limit is
// not wrapped: facing 350 gives 395. That does no harm, because RotateSearch compares the limits
// as rotations, not as plain numbers.
void CharacterRotation2D::SetUpLimited() {
    const float z = ks::WrapAngle360(ModelRotation());
    LimitAngleUp = z + SearchAngle / 2.0f;
    LimitAngleDown = z - SearchAngle / 2.0f;
    if (LimitAngleDown < 0.0f) LimitAngleDown += 360.0f;
}

void CharacterRotation2D::RotateFixAngle(float angle) {
    ks::GameObject* m = Model();
    if (!m) return;
    // The wanted rotation must change together with the model, or the next RotateModel would turn
    // the body back.
    _newMovementQuaternion = angle;
    m->transform().SetRotation(angle);
    RefreshModelVectors();
}

void CharacterRotation2D::ProcessAbility() {
    RunRotationSteps();
}

void CharacterRotation2D::RunRotationSteps() {
    RotateToFaceMovementDirection();
    RotateToFaceTarget();
    RotateModel();
    RotateSearch();
    RotateFixedAngle();
    if (ks::ConeOfVision2D* v = Vision.Get()) v->SetDirectionAndAngles(ModelAngles);
}

// Reads the model as it stands, not the wanted rotation. The movement and target steps call this
// before RotateModel and so get the facing from before this frame's turn; the later steps get the
// one just applied.
void CharacterRotation2D::RefreshModelVectors() {
    // The facing in the plane is the model's right vector (rotation 0 faces +x).
    const ks::GameObject* m = Model();
    ModelDirection = m ? m->transform().right().Normalized() : ks::Vec2{1.0f, 0.0f};
    ModelAngles = ks::WrapAngle360(ModelRotation());
}

ks::Vec2 CharacterRotation2D::ControllerDirection() const {
    const ks::CharacterController2D* c = controller();
    return c ? c->currentDirection() : ks::Vec2{};
}

// Closes a share of the gap, starting from the model's present rotation, so the turn slows as it
// nears its goal. With speed 12 and a frame of 0.02 s the share is 0.24: a gap of 90 degrees
// shrinks to 68.4, then to about 52.
float CharacterRotation2D::SmoothToward(float angle, float speed) const {
    return RotationMath::Slerp(ModelRotation(), angle, engine().time().deltaTime * speed);
}

void CharacterRotation2D::RotateToFaceMovementDirection() {
    if (RotationMode != RotationModes::MovementDirection && RotationMode != RotationModes::Both) return;
    const ks::Vec2 d = ControllerDirection();
    switch (movementRotationSpeed_) {
        case RotationSpeeds::Instant:
            if (d.SqrLength() > 0.0f) _newMovementQuaternion = d.Angle();
            break;
        case RotationSpeeds::Smooth:
            if (d.SqrLength() > 0.0f)
                _newMovementQuaternion = SmoothToward(d.Angle(), RotateToFaceMovementDirectionSpeed);
            break;
        case RotationSpeeds::SmoothAbsolute:
            // A normalized direction has length 1, so any real movement passes the default
            // threshold of 0.5. _lastMovement outlives the input: the turn runs on to its end
            // after the character stops, while Smooth holds the rotation it had reached.
            if (d.Normalized().Length() >= AbsoluteThresholdMovement) _lastMovement = d;
            if (_lastMovement.SqrLength() > 0.0f)
                _newMovementQuaternion =
                    SmoothToward(_lastMovement.Angle(), RotateToFaceMovementDirectionSpeed);
            break;
    }
    RefreshModelVectors();
}

// A player turns only to its own target. Any other character takes its brain's target and falls
// back to the main character, so it has a point to face even before the brain has picked one.
bool CharacterRotation2D::TargetPoint(ks::Vec2& out) const {
    const ks::Character* c = character();
    if (!c) return false;
    const ks::GameObject* t = nullptr;
    if (c->characterType == ks::CharacterType::Player) {
        t = c->target.Get();
    } else {
        const ks::AIBrain* brain = c->brain();
        t = brain ? brain->target.Get() : nullptr;
        const ks::Character* player =
            GameManager::Instance ? GameManager::Instance->mainCharacter.Get() : nullptr;
        if (!t && player) t = &player->gameObject();
    }
    if (!t) return false;
    out = t->transform().position();
    return true;
}

// In Both mode this replaces what the movement step wrote, since it too starts from the model's
// rotation; without a target the movement result stands. IsFacing is judged by the wanted
// rotation, which RotateModel applies right after this step.
void CharacterRotation2D::RotateToFaceTarget() {
    if (RotationMode != RotationModes::TargetPosition && RotationMode != RotationModes::Both) return;
    ks::Vec2 point;
    if (!TargetPoint(point)) return;
    _target = nullptr;
    const ks::Vec2 v = (point - transform().position()).Normalized();
    const float h = v.Angle();
    switch (movementRotationSpeed_) {
        case RotationSpeeds::Instant:
            _newMovementQuaternion = h;
            break;
        case RotationSpeeds::Smooth:
            _goalRotation = h;
            _newMovementQuaternion = SmoothToward(h, RotateToTarget);
            break;
        case RotationSpeeds::SmoothAbsolute:
            if (v.SqrLength() > 0.0f) _lastMovement = v;
            _newMovementQuaternion = SmoothToward(_lastMovement.Angle(), RotateToTarget);
            break;
    }
    RefreshModelVectors();
    // Compared as rotations: a target straight to the right must not read as 360 degrees away.
    isFacing_ = RotationMath::Between(h, _newMovementQuaternion) < FacingTolerance();
}

// Runs in every mode, None included, so a rotation set straight on the model's transform lasts
// only until the next frame's step.
void CharacterRotation2D::RotateModel() {
    if (ks::GameObject* m = Model()) m->transform().SetRotation(_newMovementQuaternion);
}

// Sweeps up to LimitAngleUp, then down to LimitAngleDown, where it ends. Each limit counts as
// reached within 1 degree, a window 2 degrees wide; the default 10 degrees a second moves 0.2 in a
// frame of 0.02 s, but a step of more than 2 could jump over it. In Both mode the sweep shows only
// when neither the movement nor the target step overwrites it in the next frame.
void CharacterRotation2D::RotateSearch() {
    if (RotationMode != RotationModes::Both && RotationMode != RotationModes::Free) return;
    if (SearchSide > 0.0f && RotationMath::Between(_newMovementQuaternion, LimitAngleUp) <= 1.0f)
        SearchSide = -1.0f;
    if (SearchSide < 0.0f && RotationMath::Between(_newMovementQuaternion, LimitAngleDown) <= 1.0f)
        EndSweep();
    _newMovementQuaternion =
        ModelRotation() + SearchSide * SpeedSearch * ConfigSearchSpeed * engine().time().deltaTime;
    RefreshModelVectors();
}

void CharacterRotation2D::EndSweep() {
    isSearching_ = false;
    RotationMode = RotationModes::MovementDirection;
    SetLookAnimation(false);
}

void CharacterRotation2D::RotateFixedAngle() {
    if (RotationMode != RotationModes::Angle || !Model()) return;
    _goalRotation = _newAngle;
    _newMovementQuaternion = SmoothToward(_goalRotation, RotateToFaceMovementDirectionSpeed);
    RefreshModelVectors();
    // Arrival is tested on the model itself, not on the wanted rotation, which is applied only in
    // the next frame.
    if (RotationMath::Between(ModelRotation(), _goalRotation) < kArrivedDegrees) EndFixedAngleTurn();
}

// None is what Detect_True_DirectTion waits for before it starts its sweep; an override that
// leaves another mode keeps that routine waiting.
void CharacterRotation2D::EndFixedAngleTurn() {
    RotationMode = RotationModes::None;
}

void CharacterRotation2D::SetLookAnimation(bool look) {
    const ks::Character* c = character();
    auto* anim = c ? c->gameObject().GetComponentInChildren<SkeletonAnimationController>(true) : nullptr;
    if (!anim) return;
    using State = SkeletonAnimationController::SkeletonAnimationState;
    anim->SetState(look ? State::LOOK : State::IDLE, true);
}

void CharacterRotation2D::LateUpdate() {
    const ks::CharacterController2D* c = controller();
    const ks::Vec2 movement = c ? c->currentMovement() : ks::Vec2{};
    // Turning the movement back by the facing makes x the forward part: a body facing 90 degrees
    // and moving (0, 2) gets (2, 0).
    _relativeSpeed = movement.Rotated(-ModelRotation());
    _relativeSpeedNormalized = _relativeSpeed.Normalized();
}
