#pragma once

namespace ks {
class Engine;
}

// "LayersDemo": a screen of buttons that open each popup kind, a popup over a popup, a Middle layer,
// add 100 coins to a counter, show the stat-change display, punch a button, toggle the two mutes and
// fade the scene out and in again.
void RegisterLayersDemoScene(ks::Engine& engine);
