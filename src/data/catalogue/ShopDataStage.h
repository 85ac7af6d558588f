#pragma once

// One level's first-win bonus and lighting; the list's length is the number of levels.
struct ShopDataStage {
    int bonusMoneyFirstTime = 100;
    int bonusGemFirstTime = 0;
    bool isNightMap = false;
};
