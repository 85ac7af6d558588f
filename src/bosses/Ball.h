#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

class RenderMapManager;

// A ball that breaks the level's walls: thrown down at a random slant, each tile it strikes goes
// for good. A tile is removed through the level's renderer, so its collider and its blocked
// path-finding cell go with it and a later render does not bring the tile back.
class Ball : public ks::Behaviour {
public:
    ks::Vec2 initialVelocity{1.0f, 10.0f};
    // The renderer of the level whose tiles the ball breaks (the running level's when empty).
    ks::Ref<RenderMapManager> tilemapObject;

    void Start() override;
    void OnCollisionEnter2D(const ks::Collision& collision) override;

    // Removes the tile under `point` from every obstacle layer of the renderer's level, with its
    // collider and its blocked cell; false when no layer had a tile there.
    static bool RemoveTile(RenderMapManager& renderer, ks::Vec2 point);
};
