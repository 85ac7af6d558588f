#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ListenerList.h"

// A killed enemy draws its neighbours: each living enemy within its own call radius of the body that
// has no target gets the body as its target and goes to "Chase" (a sniper to "Shoot"), so it comes to
// look. It listens to its health's kills beside the other listeners (the flash, the bar), from enable
// to disable.
class CallTroop : public ks::Behaviour {
public:
    // Calls the neighbours of this body (what a kill runs).
    void CallNeighbours();

    void OnEnable() override;
    void OnDisable() override;

private:
    ks::ListenerList<>::Id killListener_ = 0;
};
