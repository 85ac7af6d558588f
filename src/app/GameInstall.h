#pragma once

namespace ks {

class App;

// Adds the game's systems, templates, scenes and script commands to a new App. Every subsystem that
// the executable offers is wired in here, in one readable place.
void InstallGame(App& app);

}  // namespace ks
