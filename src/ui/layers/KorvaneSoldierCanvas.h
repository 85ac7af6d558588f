#pragma once
#include "ui/layers/AbsUICanvas.h"

class DataManager;

// The base of nearly every game screen: a layer with the data manager at hand and a tick once a
// second of fixed steps (so it stops while the game is paused, like the level's clocks).
class KorvaneSoldierCanvas : public AbsUICanvas {
public:
    DataManager* dataGlobal = nullptr;
    // Seconds left until the next UpdateEachSecond.
    float counterTime = 1.0f;
    // Draw at overrideOrder instead of the stack's order.
    bool isOverrideOrder = false;
    int overrideOrder = 0;

    void StartLayer() override;
    void ShowLayer() override;
    // Called once a second of fixed steps while the layer is active.
    virtual void UpdateEachSecond() {}

    void FixedUpdate() override;
};
