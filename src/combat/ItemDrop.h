#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace ks

// Money dropped by a killed enemy: it hops once beside where it fell showing "+amount", then flies
// to its goal (the soldier) at `speed` and is gone on arrival. A goal that disappears leaves the
// drop where it is.
class ItemDrop : public ks::Behaviour {
public:
    ks::Ref<ks::SpriteRenderer> sprIconItem;
    ks::Ref<ks::WorldText> txtAmount;
    bool isDoneJump = false;
    ks::Ref<ks::GameObject> transformGoal;
    float speed = 10.0f;

    // The template: a coin with its amount above it.
    static void BuildTemplate(ks::GameObject& root);

    // Shows `icon` and "+amount", remembers the goal and starts the hop.
    void InitData(const std::string& icon, ks::GameObject* goal, int amount);

    void Update() override;

private:
    // The hop: 1 s from jumpFrom_ to jumpTo_, 1 unit high.
    ks::Vec2 jumpFrom_;
    ks::Vec2 jumpTo_;
    float jumpClock_ = 0.0f;
    bool jumping_ = false;
};
