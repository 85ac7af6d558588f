#pragma once
#include "platform/framework/CharacterAbility.h"

namespace ks {

// Asks the game to pause or resume: raises PauseRequest on the event bus. The game decides what a
// pause does (its time scale and flags).
class CharacterPause : public CharacterAbility {
public:
    void PauseButtonPressed();
};

}  // namespace ks
