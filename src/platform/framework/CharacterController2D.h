#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/physics/LayerMask.h"

namespace ks {

class Collider;
class Rigidbody2D;

// Moves a character's body at a velocity and never lets it pass through walls: each fixed step the
// movement collider is swept along the step's displacement against `obstacleMask` and stops short of
// the first wall, keeping the part of the motion that slides along it. With a Rigidbody2D the move
// goes through MovePosition (so triggers see it), otherwise through the transform.
class CharacterController2D : public Behaviour {
public:
    // Layers the body cannot enter (walls, boxes, the render window's sides).
    LayerMask obstacleMask = LayerMask::FromLayer(4) | LayerMask::FromLayer(5) | LayerMask::FromLayer(1);
    // Gap kept between the body and a wall, world units.
    float skinWidth = 0.02f;
    // Mass that divides knockback impulses (AddImpact) into a push velocity.
    float impactMass = 100.0f;
    // Fraction of a push velocity lost per second.
    float impactFalloff = 8.0f;

    // Velocity for the next steps, world units per second (the movement ability writes it).
    void SetMovement(Vec2 velocity);
    // The velocity asked for.
    Vec2 currentMovement() const { return currentMovement_; }
    // The last non-zero direction asked for (unit length); kept while the body stands.
    Vec2 currentDirection() const { return currentDirection_; }
    // A push (knockback) added on top of the movement; decays by impactFalloff.
    void AddImpact(Vec2 impulse);
    // Moves at once by `delta`, stopping at walls; returns the displacement actually made.
    Vec2 MoveBy(Vec2 delta);
    // True when the last step was cut short by a wall.
    bool collidedLastStep() const { return collided_; }
    // Stops moving and forgets pushes.
    void Stop();

    // The collider that is swept (first non-trigger collider on the object), or null.
    Collider* movementCollider() const { return collider_.Get(); }

    void Awake() override;
    void FixedUpdate() override;

private:
    void FindParts();
    Vec2 Sweep(Vec2 from, Vec2 delta);
    float CastDistance(Vec2 from, Vec2 dir, float distance, Vec2* normal);

    Vec2 currentMovement_;
    Vec2 currentDirection_{1.0f, 0.0f};
    Vec2 impact_;
    bool collided_ = false;
    Ref<Collider> collider_;
    Ref<Rigidbody2D> body_;
};

}  // namespace ks
