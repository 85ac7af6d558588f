#pragma once

namespace ks {

class App;

// Adds the platform's systems (drawing, input, audio) to the app's engine, routes window events to
// the input system, and registers the input script commands ("tap-screen", "drag", "tap-world").
void InstallPlatform(App& app);

}  // namespace ks
