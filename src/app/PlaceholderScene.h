#pragma once

namespace ks {

class Engine;

// A small scene shown until the game's own scenes exist: a title object that turns slowly.
void RegisterPlaceholderScene(Engine& engine);

}  // namespace ks
