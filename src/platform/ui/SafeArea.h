#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

// Keeps its element inside the screen's safe area (clear of notches and rounded corners): it fills
// its parent less the safe-area insets the interface system knows, converted to canvas units.
class SafeArea final : public Behaviour {};

}  // namespace ks
