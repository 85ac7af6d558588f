#pragma once

// Keys of the interface layers; a key is also the index of its layer's template.
enum class UICanvasKey : int {
    NONE = -1,
    CANVAS_LOBBY = 0,
    POPUP = 1,
    INGAME = 2,
    FUSE = 3,
    ITEM_INFORMATION = 4,
    SPINNING = 5,
    CHOOSE_CHARACTER = 6,
    END_GAME = 7,
    OPEN_CHEST = 8,
    PAUSE_MENU = 9,
    REVIVE = 10,
    BOOSTER = 11,
    TUTORIAL = 12,
    MINI_SHOP = 13,
    NEW_CRATE_POPUP = 14,
    TASK_ONLINE_POPUP = 15,
    IAP_POPUP = 16,
    UPGRADE_POPUP = 17,
};
