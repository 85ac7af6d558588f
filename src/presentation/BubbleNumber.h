#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class GameObject;
class SpriteRenderer;
}  // namespace ks

// A damage number: shown where a hit landed, it rises and fades for `lifeTime` seconds, then goes
// back to the level's bubble pool. Shown again while still up it starts over; either way it goes
// back once per showing, so the pool never holds it twice.
class BubbleNumber : public ks::Behaviour {
public:
    static constexpr int kSlots = 5;
    float lifeTime = 0.8f;
    // Units a second the number rises.
    float riseSpeed = 1.5f;
    // Width of one digit in world units.
    float digitWidth = 0.28f;

    // Makes a pooled bubble: the number's digit slots, hidden.
    static void BuildTemplate(ks::GameObject& root);
    // The damage step's number: a bubble from the level's pool shows `damage` at `at` (nothing
    // without a level).
    static void Spawn(int damage, ks::Vec2 at);
    // Shows `number` (its leading digits when it has more than the slots) centred at `at`.
    void ShowNumber(int number, ks::Vec2 at);
    // True while the number is up.
    bool shown() const { return shown_; }

    void Update() override;

private:
    void GoBack();

    std::vector<ks::Ref<ks::SpriteRenderer>> slots_;
    float age_ = 0.0f;
    bool shown_ = false;
};
