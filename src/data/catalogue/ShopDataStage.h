#pragma once
#include <vector>

// What a player is expected to own on first reaching a level, from the first wins and drops before
// it: the gun and its level, and the gear ids (hat, shirt, shoes, gloves, glasses). Gun 0 means the
// record names none.
struct StageLoadout {
    int gun = 0;
    int gunLevel = 0;
    std::vector<int> gear;
};

// One level's first-win bonus, lighting and expected loadout; the list's length is the number of
// levels.
struct ShopDataStage {
    int bonusMoneyFirstTime = 100;
    int bonusGemFirstTime = 0;
    bool isNightMap = false;
    StageLoadout expectedLoadout;
};
