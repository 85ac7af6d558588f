#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {

class DemoSoldierControl;

// Plays the demo by itself when nobody clicks: sends the soldier to each planned point at its time
// (game seconds since the scene started). A click cancels the plan.
class DemoDirector : public Behaviour {
public:
    struct Step {
        float time;
        Vec2 point;
    };
    std::vector<Step> plan;
    Ref<DemoSoldierControl> soldier;

    // Drops the rest of the plan (the player took over).
    void Cancel() { plan.clear(); }

    void Update() override;

private:
    float clock_ = 0.0f;
    size_t next_ = 0;
};

}  // namespace ks
