#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ks {
class GameObject;
class Health;
class Transform;
}  // namespace ks
class ObjectPoolManager;

// Rides on a character or a shot until it dies (night levels put a small light on every shot this
// way). It moves with its target, gives up after lifeTime seconds, and once its target is gone it
// hides after delayHideTime and goes back to its pool's fog followers.
class FollowObjectTillDeath : public ks::Behaviour {
public:
    // The object followed, and its health whose death ends the ride (absent on things without one).
    ks::Ref<ks::GameObject> transfTarget;
    ks::Ref<ks::Health> health;
    // Seconds it follows at most, and the countdown of them.
    float lifeTime = 3.0f;
    float counterTime = 0.0f;
    // Seconds it stays where its target died before hiding.
    float delayHideTime = 1.0f;
    // Where it is stored when it hides; without one it only deactivates.
    ks::Ref<ObjectPoolManager> pool;

    // Follows `target` from its position now and activates; a target with health ends the ride
    // when it dies. A null target hides the follower.
    void SetTarget(ks::Transform* target);
    // Lets go of the target: hides after delayHideTime (at once when it is not positive).
    void OnTargetDeath();
    // Deactivates and goes back to the pool.
    void HideObject();

    // The template of a night shot's fog: a small soft light.
    static void BuildFog(ks::GameObject& root);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ForgetTarget();
    ks::Routine I_HideAfterDelay();

    ks::ListenerList<>::Id deathListener_ = 0;
    // A pooled shot is handed over before it is shown: only a target seen active can be "gone".
    bool targetSeenActive_ = false;
};
