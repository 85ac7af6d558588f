#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/EventBus.h"

// The level's item manager, beside the game manager. No item of the game is picked up by walking
// over it (money flies to the soldier on its own), so while enabled it hears the framework's
// pickable-item events and lets them pass: the one place a pickable item would be handled.
class ItemManager : public ks::Behaviour {
public:
    // Set-up when the level starts; there is nothing to prepare.
    void Init() {}
    // Whether it is listening to pickable-item events now (while enabled).
    bool IsListening() const { return listener_ != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ks::EventBus::ListenerId listener_ = 0;
};
