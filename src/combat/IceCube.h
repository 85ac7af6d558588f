#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class CharacterMovement;
class Collider;
class GameObject;
class SpriteRenderer;
}  // namespace ks

// A patch of ice that slows the soldier while it stands in it. It lasts Life_time seconds, then
// its spots fade (all but the last together, then the last) and it is gone. Overlapping patches
// slow by the strongest one and share the soldier's one base speed (IceSlow).
class IceCube : public ks::Behaviour {
public:
    // The soldier's speed in the patch, in percent of its speed off the ice.
    float SlowPercent = 40.0f;
    float Life_time = 1.0f;
    // The patch's spots; the last one fades after the others, and the patch goes with it.
    std::vector<ks::Ref<ks::SpriteRenderer>> iceSpots;
    // Seconds each fade lasts.
    float fadeSeconds = 0.5f;
    bool IsPlayerIn = false;
    // The soldier's movement, once it has touched the patch.
    ks::Ref<ks::CharacterMovement> PlayerMovement;

    // The template of a patch: a trigger circle under five spots.
    static void BuildTemplate(ks::GameObject& root);

    bool IsFading() const { return fading_ > 0; }

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(ks::Collider* other) override;
    void OnTriggerStay2D(ks::Collider* other) override;
    void OnTriggerExit2D(ks::Collider* other) override;

private:
    static ks::CharacterMovement* PlayerOf(ks::Collider* other);
    void SetSpotAlpha(size_t from, size_t to, float alpha);
    void LetGo();

    // 0 before the fade, 1 while the first spots fade, 2 while the last one does.
    int fading_ = 0;
    float fadeClock_ = 0.0f;
};
