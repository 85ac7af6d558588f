#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/RewardData.h"
#include "data/profile/UserDataSimple.h"

class DataShopController;

namespace ks {
class Engine;
class GameObject;
class LineRenderer;
struct InstantiateParams;
}  // namespace ks

// The shared sprites, reward lists and templates many screens read through the data manager.
// Sprites are names under assets/sprites ("icons/gun_100"); templates are registered names.
struct DataResource {
    // One sprite per item type (gun, hat, shirt, shoes, gloves, glasses).
    std::array<std::string, 6> listImageTypeItem{"icons/gun_100",   "icons/hat_500",    "icons/shirt_600",
                                                 "icons/shoes_700", "icons/gloves_800", "icons/glasses_900"};
    std::string sprMoney = "icons/cash";
    std::string sprDiamond = "icons/gems";
    std::string sprKeyMilitary = "icons/key_military";
    std::string sprKeyNormal = "icons/key_normal";
    std::string sprBoosterDmg = "icons/booster_dmg";
    std::string sprBoosterHP = "icons/booster_hp";
    std::string sprBoosterArmor = "icons/booster_armor";
    std::string sprBoosterMS = "icons/booster_ms";
    // Item icons by catalogue index of their type.
    std::vector<std::string> listSpriteWeaponItem, listSpriteHatItem, listSpriteShirtItem,
        listSpriteShoesItem, listSpriteBackpackItem, listSpriteGlassesItem;
    std::vector<std::string> listSpriteCashPack, listSpriteGemPack;
    // The new-crate rewards.
    std::vector<SpinWheelReward> listNewCrateReward;
    // The reward element of the game-over screen, the path display's two lines (the names the map
    // registers its own looks under) and the regeneration counter, as template names.
    std::string itemUITemplate = "itemUITemplate";
    std::string lineRendererPath = "PathLine";
    std::string lineRendererArrow = "PathArrow";
    std::string counterObject = "counterObject";

    // Names of the reward element's children: the icon, the "x{0}" amount and the first-time mark
    // (hidden until set up). The screen that shows rewards adds its element to the template as a
    // named part and fills these.
    static constexpr const char* kItemIcon = "Icon";
    static constexpr const char* kItemAmount = "Amount";
    static constexpr const char* kItemFirstTime = "FirstTime";

    // The icons of the catalogue's items and packs, in catalogue order.
    static DataResource FromCatalogue(const DataShopController& shop);

    // The item's icon; none for an id that no item map holds (or a list that does not reach it).
    std::optional<std::string> GetImageItem(int id) const;
    // The icon of a currency, key or booster kind; none for every other kind.
    std::optional<std::string> GetBaseDataIcon(USER_DATA_SIMPLE kind) const;

    // Registers a plain look for each template above that nobody has registered yet, so a scene
    // that does not build the map still gets lines, reward elements and counters; a subsystem that
    // registers its own (the map's lines) replaces it.
    void RegisterTemplates(ks::Engine& engine) const;
    // A new copy of the path line or the arrow line (the line renderer on it); null, and a log line,
    // when the template is missing or carries no line.
    ks::LineRenderer* GetPathLineRender(ks::Engine& engine, const ks::InstantiateParams& params) const;
    ks::LineRenderer* GetArrowLineRender(ks::Engine& engine, const ks::InstantiateParams& params) const;
};
