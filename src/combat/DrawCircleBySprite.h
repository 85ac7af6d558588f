#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class Character;
class GameObject;
}  // namespace ks

// The firing-range ring around the walking soldier. It follows the character's stats: whenever they
// are applied, the ring is sized to the stats' range and hidden until the soldier walks.
class DrawCircleBySprite : public ks::Behaviour {
public:
    // The ring's display object.
    ks::Ref<ks::GameObject> objectCircle;
    float radius = 5.0f;
    // The radius the ring's sprite shows at its authored scale.
    float defaultRadius = 1.0f;
    bool isActive = false;

    // Sizes the ring to `newRadius` (from its authored scale, however often it is called) and hides it.
    void Init(float newRadius);
    // Shows the ring (once).
    void SetActive();
    // Hides the ring (once).
    void SetDeactive();

    void Awake() override;
    void OnDestroy() override;

private:
    ks::Vec2 authoredScale_{1.0f, 1.0f};
    bool scaleKnown_ = false;
    ks::Ref<ks::Character> character_;
    ks::ListenerList<ks::Character&>::Id statsListener_ = 0;
};
