#pragma once
#include <memory>
#include <string>

#include "data/catalogue/CatalogueIds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ks {
class Skeleton;
class SkeletonAnimation;
class SkeletonRenderer;
class Skin;
}  // namespace ks

// Puts the player's equipped gun into a level character's skeleton: the gun slot's attachment of
// the weapon kind's skin, copied to draw the gun's sprite. When it starts it shows the gun the
// player has equipped.
class SkeletonEquipSkinInGame : public ks::Behaviour {
public:
    ks::Ref<ks::SkeletonRenderer> skeletonDisplay;
    // The skin whose gun attachment is copied; empty: the skin the skeleton wears (the weapon kind's).
    std::string templateSkinName;
    ks::Color sourceMaterial = ks::Color::White();
    std::string gunSlot = "gun";
    std::string gunKey = "gun";
    // The outline slot behind the gun; it is cleared so the sprite shows alone.
    std::string gunEdgeSlot = "gun_edge";
    // Length of the gun sprite in skeleton units (its height is half of it).
    float gunLength = 0.5f;

    // Shows `spriteGun` in the gun slot at once. Nothing without a skeleton or a template
    // attachment.
    void SetSkinGun(const std::string& spriteGun);
    // The sprite shown (empty until one is).
    const std::string& GetShownGun() const { return shown_; }

    void Start() override;

    // A skin named `newSkinName` holding a copy of `templateSkin`'s (slot, key) attachment that draws
    // `sprite` tinted by `material`, `length` long; the edge slot's attachment under the same key is
    // made invisible. Null when the skeleton has no such slot or the template skin no attachment.
    static std::shared_ptr<ks::Skin> BuildGunSkin(const ks::Skeleton& skeleton,
                                                  const std::string& templateSkin,
                                                  const std::string& newSkinName, const std::string& slot,
                                                  const std::string& key, const std::string& edgeSlot,
                                                  const std::string& sprite, ks::Color material,
                                                  float length);
    // How long a gun of this kind is drawn, in skeleton units.
    static float GetGunLength(WeaponType type);
    // Gives the skeleton the skin, resets its slots to the setup pose and poses it again.
    static void ApplySkin(ks::SkeletonAnimation& animation, std::shared_ptr<ks::Skin> skin);

private:
    std::string shown_;
};
