// The surroundings probe of CharacterRotation2D (the frame steps are in CharacterRotation2D.cpp).
#include <limits>

#include "combat/CharacterRotation2D.h"
#include "combat/RotationMath.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/framework/Character.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/physics/PhysicsSystem.h"

// Casts rays all round in random steps and picks the free angle closest to the direction of the
// main character, or to the present facing if there is none. With free angles 20, 100 and 190 and
// the player at 90, the gaps are 70, 10 and 100, so 100 wins.
float CharacterRotation2D::ProbeFreeDirection() {
    ks::PhysicsSystem* physics = engine().GetSystem<ks::PhysicsSystem>();
    const ks::ConeOfVision2D* cone = Vision.Get();
    const float radius = cone ? cone->visionRadius : 0.0f;
    const ks::Vec2 origin = transform().position();
    std::vector<float> freeAngles;
    float farthestAngle = 0.0f;
    // Below any real distance, so that even a hit at distance 0 is recorded.
    float farthest = -1.0f;
    ks::QueryFilter filter;
    filter.mask = ObstacleMask;
    for (float angle = 0.0f; angle <= 360.0f;) {
        angle += static_cast<float>(engine().random().Range(0, 11));
        const ks::RaycastHit2D hit =
            physics ? physics->Raycast(origin, ks::Vec2::FromAngle(angle), radius, filter)
                    : ks::RaycastHit2D{};
        if (!hit) {
            freeAngles.push_back(angle);
            continue;
        }
        const float d = ks::Vec2::Distance(hit.point, origin);
        if (d > farthest) {
            farthest = d;
            farthestAngle = angle;
        }
    }
    if (freeAngles.empty()) return farthestAngle;
    const ks::Character* player =
        GameManager::Instance ? GameManager::Instance->mainCharacter.Get() : nullptr;
    const float towardPlayer = player ? (player->transform().position() - origin).Angle() : ModelAngles;
    float best = freeAngles.front();
    float bestGap = std::numeric_limits<float>::max();
    for (float a : freeAngles) {
        const float gap = RotationMath::Between(a, towardPlayer);
        // On equal closeness the later free angle wins.
        if (gap <= bestGap) {
            bestGap = gap;
            best = a;
        }
    }
    return best;
}

ks::Routine CharacterRotation2D::Detect_True_DirectTion() {
    // Lets a fixed-angle turn already under way finish before its goal is overwritten.
    co_await ks::WaitUntil{[this] { return RotationMode != RotationModes::Angle; }};
    _newAngle = ProbeFreeDirection();
    RotationMode = RotationModes::Angle;
    SetMovementRotationSpeed(RotationSpeeds::Smooth);
    // RotateFixedAngle sets None on arrival. Should something else change the mode during the
    // turn, the routine stays here until the mode is None.
    co_await ks::WaitUntil{[this] { return RotationMode == RotationModes::None; }};
    // Only now, after the turn, do the limits centre on the new facing.
    SetUpLimited();
    SearchSide = 1.0f;
    RotationMode = RotationModes::Free;
}
