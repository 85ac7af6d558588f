#pragma once

namespace ks {

class Engine;

// Registers the scene "FrameworkDemo": a soldier that walks to clicked points and, when it stands
// still, fires a pistol at a sentry; the sentry patrols, watches with a cone of vision, chases the
// soldier when it sees it and dies with its death step; bars show both healths. Needs a PhysicsSystem
// and (to be seen) a RenderSystem on the engine; the scene adds what is missing.
void RegisterFrameworkDemoScene(Engine& engine);

}  // namespace ks
