/*
 * Dresses the preview skeleton with a gun. A request picks slot, key and idle by weapon kind,
 * starts the idle at once and leaves the skin to a routine on the next frame, or builds it
 * directly when the component is not active. Both ways end in the same build step, which uses the
 * skin helpers shared with the level characters.
 */
#include "ui/equipment/SkeletonCharacterItemEquiper.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Skin.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/equipment/SkeletonEquipSkinInGame.h"

void SkeletonCharacterItemEquiper::SetSkeletonAsset(std::shared_ptr<const ks::SkeletonData> asset) {
    if (!skeletonDisplay || !asset) return;
    skeletonDisplay->SetSkeleton(std::move(asset));
}

void SkeletonCharacterItemEquiper::SetSourceMaterial(ks::Color mater) {
    // Kept for later builds too: BuildSkin copies this colour into the gun's attachment.
    sourceMaterial = mater;
    if (skeletonDisplay) skeletonDisplay->color = mater;
}

void SkeletonCharacterItemEquiper::SetSkinGun(const std::string& spriteGun, WeaponType type) {
    sprGun = spriteGun;
    // Stopped before the kind is looked at, even for kinds that return below. The routine reads
    // sprGun only when it resumes, so an old one would put the new sprite into the old kind's
    // slot.
    if (coUpdateSkin) StopRoutine(coUpdateSkin);
    coUpdateSkin = 0;
    const std::string* slot = nullptr;
    const std::string* key = nullptr;
    const std::string* anim = nullptr;
    switch (type) {
        case WeaponType::Sniper:
            slot = &sniperSlot, key = &sniperKey, anim = &sniperAnim;
            break;
        case WeaponType::Rifle:
            slot = &rifleSlot, key = &rifleKey, anim = &rifleAnim;
            break;
        case WeaponType::Pistol:
            slot = &pistolSlot, key = &pistolKey, anim = &pistolAnim;
            break;
        default:
            return;
    }
    const float length = SkeletonEquipSkinInGame::GetGunLength(type);
    if (skeletonDisplay) skeletonDisplay->Play(*anim, true);
    if (isActiveAndEnabled()) {
        coUpdateSkin = StartRoutine(I_UpdateSkin(*slot, *key, length));
        return;
    }
    // A preview that is not shown has no frames to wait for: its skin is ready when it shows.
    BuildSkin(*slot, *key, length);
}

// Slot and key are taken by value because the coroutine outlives the call that started it.
ks::Routine SkeletonCharacterItemEquiper::I_UpdateSkin(std::string slot, std::string key, float length) {
    co_await ks::NextFrame{};
    // Cleared before building, so the id never names a routine that has already done its waiting.
    coUpdateSkin = 0;
    BuildSkin(slot, key, length);
}

void SkeletonCharacterItemEquiper::BuildSkin(const std::string& slot, const std::string& key, float length) {
    ks::SkeletonAnimation* animation = skeletonDisplay ? skeletonDisplay->GetAnimation() : nullptr;
    if (!animation) return;
    std::shared_ptr<ks::Skin> skin =
        SkeletonEquipSkinInGame::BuildGunSkin(animation->GetSkeleton(), templateSkinName, newSkinName, slot,
                                              key, gunEdgeSlot, sprGun, sourceMaterial, length);
    // Without a matching attachment the preview keeps its present skin and the build is not
    // counted.
    if (!skin) return;
    ++builds_;
    SkeletonEquipSkinInGame::ApplySkin(*animation, std::move(skin));
}
