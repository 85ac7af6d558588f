#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"

namespace ks {
class GameObject;
class SkeletonAnimation;
}  // namespace ks
class ObjectPoolManager;

// What stays where a character fell. Each time it is shown it waits (a fixed time, or the length of
// its death animation, played once), then deactivates and goes back to its corpse pool.
class DieObject : public ks::Behaviour {
public:
    // 0: play animDie on the skeleton and wait for it; 1: wait timeDuration; any other: no wait.
    int typeAnim = 1;
    float timeDuration = 2.0f;
    std::shared_ptr<ks::SkeletonAnimation> skeletonAnimation;
    std::string animDie = "die";
    // Its corpse kind: the pool it returns to.
    int index = 0;
    // The pools (the pool manager it hangs under when not set).
    ks::Ref<ObjectPoolManager> pool;

    // The template of corpse kind `kind` (a stain on the ground).
    static void BuildTemplate(ks::GameObject& root, int kind);

    // Starts the wait that ends in OnDoneShowAnim.
    void ShowDieEffect();
    // Deactivates and returns to the pool (once a showing).
    void OnDoneShowAnim();

    void OnEnable() override;
    void OnDisable() override;

private:
    ks::Routine I_Show(double seconds);
    float WaitSeconds();

    ks::RoutineId routine_ = 0;
    bool showing_ = false;
};
