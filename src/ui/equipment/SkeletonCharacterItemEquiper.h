#pragma once
#include <memory>
#include <string>

#include "data/catalogue/CatalogueIds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class SkeletonData;
class UiSkeleton;
}  // namespace ks

// The character preview of the interface (upgrade tab, upgrade popup, character selection): a
// skeleton that holds the equipped gun and plays the gun kind's idle. A new gun is built one frame
// after it is asked for, and only the last one asked for is built.
class SkeletonCharacterItemEquiper : public ks::Behaviour {
public:
    ks::Ref<ks::UiSkeleton> skeletonDisplay;
    std::string templateSkinName = "default";
    std::string newSkinName = "my custom skin";
    ks::Color sourceMaterial = ks::Color::White();
    std::string pistolSlot = "gun";
    std::string pistolKey = "gun";
    std::string rifleSlot = "gun";
    std::string rifleKey = "gun";
    std::string sniperSlot = "gun";
    std::string sniperKey = "gun";
    std::string pistolAnim = "idle";
    std::string rifleAnim = "idle_rifle";
    std::string sniperAnim = "idle_rifle";
    // The outline slot behind the gun, cleared so the sprite shows alone.
    std::string gunEdgeSlot = "gun_edge";
    // The gun sprite to show.
    std::string sprGun;
    // The pending skin update (0 when none).
    ks::RoutineId coUpdateSkin = 0;

    // Shows this skeleton in the preview, in its setup pose.
    void SetSkeletonAsset(std::shared_ptr<const ks::SkeletonData> asset);
    void SetSourceMaterial(ks::Color mater);
    // Remembers the sprite and stops a pending update; for a pistol, rifle or sniper plays its idle
    // and builds its skin next frame. Any other kind leaves the preview as it is.
    void SetSkinGun(const std::string& spriteGun, WeaponType type);
    // How many gun skins were built (a preview asked twice in a frame builds once).
    int GetBuildCount() const { return builds_; }

private:
    ks::Routine I_UpdateSkin(std::string slot, std::string key, float length);
    void BuildSkin(const std::string& slot, const std::string& key, float length);

    int builds_ = 0;
};
