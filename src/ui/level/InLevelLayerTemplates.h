#pragma once

namespace ks {
class Engine;
}

// The looks of the level's own screens (HUD, pause, revival, end screen), registered by key in the
// layer manager's templates, and the reward element's part on the data resource's template.
class InLevelLayerTemplates {
public:
    static constexpr const char* kInGame = "LayerInGame";
    static constexpr const char* kPause = "LayerPauseMenu";
    static constexpr const char* kRevive = "LayerRevive";
    static constexpr const char* kEndGame = "LayerEndGame";

    static void Register(ks::Engine& engine);
};
