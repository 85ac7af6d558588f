#pragma once

namespace ks {
struct AnimationEvent;
}

// A weapon that fires on its owner's attack-animation events. The animation controller hands it the
// events of each attack it plays.
class AtkEventReceiver {
public:
    virtual ~AtkEventReceiver() = default;
    // One event of the playing attack animation (the shot's moment).
    virtual void Atk_Event(const ks::AnimationEvent& e) = 0;
};
