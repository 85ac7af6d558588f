#pragma once
#include "platform/core/Behaviour.h"

// Makes the button beside it play the touch sound on every tap.
class ButtonSound : public ks::Behaviour {
public:
    void Start() override;
};
