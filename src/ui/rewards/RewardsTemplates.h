#pragma once

namespace ks {
class Engine;
class GameObject;
}  // namespace ks

// The reward screens' templates (chest offer, chest opening, wheel, online bonus), their layer
// keys, and the reward buttons the lobby's map tab gets as a part (the wheel, the chest badge).
class RewardsTemplates {
public:
    static constexpr const char* kCratePopup = "LayerNewCratePopup";
    static constexpr const char* kOpenChest = "LayerOpenChest";
    static constexpr const char* kSpinWheel = "LayerSpinWheel";
    static constexpr const char* kOnlineBonus = "LayerTaskOnline";
    static constexpr const char* kLobbyPart = "rewards.lobby-buttons";

    // Registers the four templates, names them for their keys and adds the lobby part. Once per
    // engine; later calls change nothing.
    static void Register(ks::Engine& engine);

    static void BuildCratePopup(ks::GameObject& root);
    static void BuildOpenChest(ks::GameObject& root);
    static void BuildSpinWheel(ks::GameObject& root);
    static void BuildOnlineBonus(ks::GameObject& root);
};
