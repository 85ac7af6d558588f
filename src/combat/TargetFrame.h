#pragma once
#include "platform/core/Behaviour.h"

// Sets the application's frame rate when it is created.
class TargetFrame : public ks::Behaviour {
public:
    int target = 60;

    void Awake() override;
};
