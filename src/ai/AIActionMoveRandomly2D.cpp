/*
 * Alternates between turning and walking, with the rotation mode as the signal. PickDirection
 * chooses a heading through WiseDirection and switches the mode to Angle; PerformAction gives zero
 * input until the mode reads None, then walks and checks ahead. A hit in that check leads back to
 * PickDirection.
 */
#include "ai/AIActionMoveRandomly2D.h"

#include <algorithm>
#include <cmath>

#include "ai/EnemyParts.h"
#include "ai/EnemySight.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"

ks::Vec2 AIActionMoveRandomly2D::WiseDirection(ks::Vec2 from, ks::Vec2 facing, float reach,
                                               ks::LayerMask mask) {
    constexpr float kCandidates[] = {0.0f, 90.0f, 180.0f, 270.0f};
    // The clamp keeps rounding error from pushing acos out of its domain, and rounding to whole
    // degrees makes the exact comparison below work: facing {0, 1} gives 90, so 90 is skipped.
    const float facingAngle =
        std::round(std::acos(std::clamp(facing.Normalized().x, -1.0f, 1.0f)) * ks::kRad2Deg);
    float best = kCandidates[0];
    float bestDistance = 0.0f;
    for (float angle : kCandidates) {
        if (angle == facingAngle) continue;
        const ks::Vec2 dir{std::cos(angle * ks::kDeg2Rad), std::sin(angle * ks::kDeg2Rad)};
        const ks::RaycastHit2D hit =
            ks::Physics2D::Raycast(from, dir, reach, ks::QueryFilter(mask, nullptr, false));
        // Nothing in the way: all the reach is open (not the distance to the world's origin).
        const float d = hit ? ks::Vec2::Distance(from, hit.point) : reach;
        // With reach 5 and facing +x, 0 is skipped; if 90 hits at 3 and 180 and 270 are open, 180
        // wins with 5 and 270 does not replace it.
        if (d > bestDistance) {
            best = angle;
            bestDistance = d;
        }
    }
    return {std::cos(best * ks::kDeg2Rad), std::sin(best * ks::kDeg2Rad)};
}

float AIActionMoveRandomly2D::Now() const {
    return static_cast<float>(engine().time().time);
}

void AIActionMoveRandomly2D::Initialization() {
    PickDirection();
}

void AIActionMoveRandomly2D::PerformAction() {
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    // An enemy without a rotation component has no turn to wait for and counts as turned.
    const bool turned = !r || r->RotationMode == CharacterRotation2D::RotationModes::None;
    if (turned) CheckForObstacles();
    if (ks::CharacterMovement* m = EnemyParts::MovementOf(gameObject()))
        m->SetMovement(turned ? _direction : ks::Vec2{0.0f, 0.0f});
}

void AIActionMoveRandomly2D::OnExitState() {
    EnemyParts::TakeBackFromFollower(gameObject());
}

void AIActionMoveRandomly2D::CheckForObstacles() {
    const CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    const ks::Collider* body = gameObject().GetComponent<ks::Collider>();
    if (!r || !body) return;
    const ks::Bounds2D b = body->bounds();
    // _direction comes from WiseDirection as a unit vector, so the box reaches about one unit
    // ahead.
    const ks::RaycastHit2D hit =
        ks::Physics2D::BoxCast(b.center(), b.size(), 0.0f, _direction.Normalized(), _direction.Length(),
                               ks::QueryFilter(r->ObstacleMask, body, false));
    if (hit) PickDirection();
    _lastObstacleDetectionTimestamp = Now();
}

void AIActionMoveRandomly2D::PickDirection() {
    CharacterRotation2D* r = EnemyParts::RotationOf(gameObject());
    const ks::ConeOfVision2D* cone = EnemySight::ConeOf(gameObject());
    // Rays are as long as the enemy can see, or 5 units without a cone.
    const float reach = cone ? cone->visionRadius : 5.0f;
    const ks::LayerMask mask = r ? r->ObstacleMask : ks::LayerMask::FromLayer(ks::Layers::Obstacle);
    _direction =
        WiseDirection(transform().position(), r ? r->ModelDirection : ks::Vec2{1.0f, 0.0f}, reach, mask);
    if (r) {
        // Stored before the switch, so Angle mode starts with the new heading.
        r->_newAngle = _direction.Angle();
        r->SwitchRotationType(CharacterRotation2D::RotationModes::Angle);
    }
    _lastDirectionChangeTimestamp = Now();
}
