#pragma once
#include "level/LevelMap.h"

// The map's answer to the level: forwards to the tile-map renderer on the same object and to the
// game manager's render window. Put on the game manager's object with the renderer.
class LevelMapLink final : public LevelMap {
public:
    void InitMap(GameManager& controller) override;
    void SetMainCharacter(ks::Character* player) override;
    bool IsInsideMapWindow(ks::Vec2 position) const override;
    void DisablePathFinding() override;
    void StartBossBound() override;
    void MarkBoxTargeted(ks::GameObject& box) override;

    // Hands the renderer to the game manager beside it (its handle for whoever asks it).
    void Awake() override;
};
