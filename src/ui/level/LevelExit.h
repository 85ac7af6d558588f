#pragma once
#include <string>

#include "ui/layers/UICanvasKey.h"

// The ways out of a level that the end and pause screens share.
class LevelExit {
public:
    // The lobby, or the level's own scene while the game has no lobby scene.
    static void GoHome();
    // The level again, with the booster screen first.
    static void Replay();
    // The next stage: progress raised, then the level with the booster screen first.
    static void GoNextLevel();
    // An interstitial when the player has gone far enough for one.
    static void ShowInterIfAllowed();

private:
    static void Load(const std::string& scene, UICanvasKey first);
};
