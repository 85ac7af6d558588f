#pragma once
#include <string>
#include <vector>

#include "data/catalogue/CatalogueIds.h"
#include "data/catalogue/RewardData.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

// The interface's configuration assets: which sprites, skeletons and tints the screens show, by
// map page, wheel slot, weapon position or character position. Sprite names are as the renderer
// takes them ("ui/lock", "icons/gun_100"); skeletons are names under assets/skeletons.

// The level buttons of one lobby map page, as local positions on the page (six a page).
struct MapListButton {
    std::vector<ks::Vec2> listButton;
};

// The lobby's map of levels.
struct LobbyResource {
    std::vector<std::string> listImageBGMaps;     // background sprite per map page
    std::vector<MapListButton> listButtonsOnMap;  // per map page; its length is the page count
    std::string sprLevelButtonUnlocked;
    std::string sprLevelButtonLocked;
};

// Icons of the spin wheel's slots, in slot order, for the free spin and for the video spin.
struct SpinningResource {
    std::vector<std::string> listIconSpinReward;
    std::vector<std::string> listIconSpinRewardWatchVideo;
};

// The online bonus's checkpoints (the same table as the shop data's rewardCheckPoint).
struct TaskOnlineResource {
    std::vector<TaskCheckPointRewardData> rewardCheckPoint;
};

// The upgrade screen's preview: gun sprite per weapon position, tint and skeleton per character.
struct UpgradeResource {
    std::vector<std::string> listSpriteWeaponItemSkin;
    std::vector<ks::Color> listMaterialCharacter;
    std::vector<std::string> listSkeletonCharacterUI;
};

// The character selection screen, by character position. The name is shown as text.
struct ChooseCharacterData {
    std::vector<std::string> listAvatarCharacter;
    std::vector<std::string> listNameCharacter;
    std::vector<std::string> listCharacterDataAnimUI;
    std::vector<ks::Color> listMaterials;
    std::vector<std::string> listGunDefault;
    std::vector<WeaponType> listWeaponType;
};

// Every interface configuration asset, as loaded from catalogue/resources.json.
struct ResourceAssets {
    LobbyResource lobby;
    SpinningResource spinning;
    TaskOnlineResource taskOnline;
    UpgradeResource upgrade;
    ChooseCharacterData chooseCharacter;
};
