#pragma once

class UIUpgadeController;
namespace ks {
class Engine;
class GameObject;
}  // namespace ks

// The equipment screens' objects: the browser on the lobby's upgrade page, the upgrade popup, the
// fusion and item information layers, and the equipped gun on the level's soldiers.
class EquipmentTemplates {
public:
    static constexpr const char* kUpgradePopUp = "LayerUpgradePopUp";
    static constexpr const char* kFuse = "LayerFuse";
    static constexpr const char* kItemInformation = "LayerItemInformation";
    static constexpr const char* kChooseCharacter = "LayerChooseCharacterInLevel";
    static constexpr const char* kGunSkinPart = "equipment.gun-skin";

    // Fills the lobby's upgrade page (1080 wide, `height` tall, centred) with the browser.
    static void BuildUpgradeTab(UIUpgadeController& tab, float height);
    // Registers the layers and names their keys; adds the gun part to the soldiers' templates.
    static void Register(ks::Engine& engine);
};
