/*
 * Turns the body with the base class's frame steps and starts its searches. With detect, a routine
 * probes for a direction, turns there and then sweeps; without it the sweep starts at once.
 * Routine and frame steps work together through RotationMode: the routine sets Angle, then waits
 * for the None that EndFixedAngleTurn sets.
 */
#include "combat/newCharacterRotation2D.h"

#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/physics/PhysicsSystem.h"

void newCharacterRotation2D::ProcessAbility() {
    ks::CharacterAbility::ProcessAbility();
    RunRotationSteps();
}

void newCharacterRotation2D::CallRotateAngle(bool detect, bool baseOnStartAngle) {
    if (detect) {
        StartRoutine(Detect_True_DirectTion(baseOnStartAngle));
    } else {
        RotationMode = RotationModes::Free;
        SearchSide = 1.0f;
        isFacing_ = false;
    }
    isSearching_ = true;
}

void newCharacterRotation2D::EndSweep() {
    isSearching_ = false;
    isFacing_ = false;
    RotationMode = RotationModes::MovementDirection;
}

// Leaves isSearching_ alone, unlike EndSweep, because the sweep of Detect_True_DirectTion is still
// to come.
void newCharacterRotation2D::EndFixedAngleTurn() {
    RotationMode = RotationModes::None;
    isFacing_ = false;
}

float newCharacterRotation2D::ProbeHalfTurn(bool baseOnStartAngle) {
    ks::PhysicsSystem* physics = engine().GetSystem<ks::PhysicsSystem>();
    const ks::ConeOfVision2D* cone = Vision.Get();
    const float radius = cone ? cone->visionRadius : 0.0f;
    const ks::Vec2 origin = transform().position();
    const ks::Character* player =
        GameManager::Instance ? GameManager::Instance->mainCharacter.Get() : nullptr;
    const bool playerRight = player && player->transform().position().x > origin.x;
    // From the player's side across the lower half-turn (0 down to -180, or -180 up to 0).
    const float sign = playerRight ? -1.0f : 1.0f;
    float angle = baseOnStartAngle ? Start_Angle : (playerRight ? 0.0f : -180.0f);
    float best = angle;
    float bestDistance = radius;
    ks::QueryFilter filter;
    filter.mask = ObstacleMask;
    for (;;) {
        // Steps are whole degrees from 0 to 10. With the player on the right, steps of 4 and 9
        // probe -4 and then -13; if nothing is hit at -13 within the radius, -13 is the answer.
        // Without physics each probe counts as open.
        angle += static_cast<float>(engine().random().Range(0, 11)) * sign;
        const ks::RaycastHit2D hit =
            physics ? physics->Raycast(origin, ks::Vec2::FromAngle(angle), radius, filter)
                    : ks::RaycastHit2D{};
        if (hit) {
            const float d = ks::Vec2::Distance(hit.point, origin);
            if (d < bestDistance) {
                bestDistance = d;
                best = angle;
            }
        }
        // Tested before the open check, so an open direction beyond the half-turn is not taken.
        if (angle > 0.0f || angle < -180.0f) return best;
        if (!hit) return angle;
    }
}

ks::Routine newCharacterRotation2D::Detect_True_DirectTion(bool baseOnStartAngle) {
    // A fixed-angle turn under way ends first; otherwise its _newAngle would change in the middle
    // of the turn.
    co_await ks::WaitUntil{[this] { return RotationMode != RotationModes::Angle; }};
    _newAngle = ProbeHalfTurn(baseOnStartAngle);
    RotationMode = RotationModes::Angle;
    isFacing_ = false;
    SetMovementRotationSpeed(RotationSpeeds::Smooth);
    co_await ks::WaitUntil{[this] { return RotationMode == RotationModes::None; }};
    // The sweep is set up only when the turn is over, so it follows from the facing the turn
    // reached.
    SetUpLimited();
    SearchSide = 1.0f;
    isFacing_ = false;
    RotationMode = RotationModes::Free;
}
