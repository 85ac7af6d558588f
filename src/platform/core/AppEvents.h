#pragma once

namespace ks {

// The back key (Escape, or a phone's back button) was pressed; delivered on the engine's event bus.
struct BackKeyPressed {};

}  // namespace ks
