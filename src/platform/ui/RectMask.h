#pragma once
#include "platform/core/Behaviour.h"

namespace ks {

// Cuts everything below its element to the element's rectangle (scroll viewports). Upright images
// and shapes are cut exactly; text lines whose middle falls outside are left out.
class RectMask final : public Behaviour {};

}  // namespace ks
