#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"

namespace ks {
class GameObject;
class Health;
class SkeletonRenderer;
class SpriteRenderer;
}  // namespace ks

// The white flash of a character that is hit: its body is painted flashColor at full strength, which
// then fades by 4 x interval every interval seconds (a quarter of a second with the defaults). A hit
// during a flash starts it again from full. It hears hits beside the character's other hit
// listeners, from being enabled to being disabled.
class HurtFlashEffect : public ks::Behaviour {
public:
    ks::Color flashColor = ks::Color::White();
    float interval = 1.0f / 60.0f;
    // The health whose hits flash (the object's own when not set).
    ks::Ref<ks::Health> health;
    // What is painted: the renderers under this object (its body), found when it wakes.
    ks::Ref<ks::GameObject> body;

    // Starts the flash from full strength (nothing while the object is inactive).
    void Flash();
    // Strength of the paint now, in [0, 1].
    float fillPhase() const { return fillPhase_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ks::Routine I_ShowGetHurt();
    void Apply(float phase);

    std::vector<ks::Ref<ks::SkeletonRenderer>> skeletons_;
    std::vector<ks::Ref<ks::SpriteRenderer>> sprites_;
    ks::RoutineId coHurtEffect = 0;
    ks::ListenerList<int, ks::GameObject*>::Id hitListener_ = 0;
    float fillPhase_ = 0.0f;
};
