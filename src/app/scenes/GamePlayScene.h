#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace ks {
class Engine;
}

// Installs the scene "GamePlay": adds the systems it needs, loads the catalogue and registers every
// template the level uses, once. The scene itself is the level of the player data's current level,
// its player, camera, render window and the game manager that runs it; it makes the data manager
// (with the catalogue) when the run has none yet.
void RegisterGamePlayScene(ks::Engine& engine);

// Plays level `index` the next time the scene loads (the command line's level choice); the choice is
// not stored, so the player's current level stays as saved. A negative index clears the request.
void SetGamePlayStartLevel(int index);

// Plays the map file `path` (.tmj) as the level the next time the scene loads, instead of a shipped
// level; the scene's registration must come after this. The map plays as one more level past the
// shipped ones, so its win is not stored as the win of any shipped level. An empty path clears it.
void SetGamePlayMapFile(const std::string& path);

// The running level's summary: level, result ("win", "lose" or "none"), kills, kill_target,
// enemies_spawned and game_seconds; with a win also saved (false when the store did not take the
// win). An empty object when no level is running.
nlohmann::json GetGamePlayReport();
