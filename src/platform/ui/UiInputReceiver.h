#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

// Lets the canvas on the same object take pointer presses while enabled. Screens switch it off
// while they are covered or animating, so presses fall through to what lies beneath.
class UiInputReceiver final : public Behaviour {};

}  // namespace ks
