#pragma once

namespace ks {

class Engine;

// "WorldDemo": a small tall level drawn through a camera. Click to walk the marker there (the camera
// follows it up), click the top-left corner to toggle night; clicks burst particles and play a sound.
void RegisterWorldDemoScene(Engine& engine);

}  // namespace ks
