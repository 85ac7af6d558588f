#pragma once

namespace ks {
class Engine;
}

// Registers the scene "ServicesDemo": the coin and gem counts, a rewarded video (+50 coins when it
// is watched to the end), an interstitial, and the store's first gem pack and starter offer, all
// through the game's ads manager and store controller.
void RegisterServicesDemoScene(ks::Engine& engine);
