/*
 * Builds a skin whose gun attachment draws a chosen sprite, and puts it on a skeleton. Start reads
 * the equipped weapon from the player's data, sets the length for its kind and calls SetSkinGun,
 * which finds the skeleton, builds the skin and applies it. The static helpers hold no state, so
 * the interface's preview uses them as well.
 */
#include "ui/equipment/SkeletonEquipSkinInGame.h"

#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/anim/Skin.h"
#include "platform/core/GameObject.h"

std::shared_ptr<ks::Skin> SkeletonEquipSkinInGame::BuildGunSkin(
    const ks::Skeleton& skeleton, const std::string& templateSkin, const std::string& newSkinName,
    const std::string& slot, const std::string& key, const std::string& edgeSlot, const std::string& sprite,
    ks::Color material, float length) {
    const ks::SkeletonData& data = skeleton.GetData();
    const int slotIndex = data.FindSlot(slot);
    std::shared_ptr<const ks::Skin> source = data.FindSkin(templateSkin);
    // Two fallbacks to the default skin: here when the named skin does not exist, and below when
    // it exists but has no attachment for this slot and key.
    if (!source) source = data.GetDefaultSkin();
    const ks::Attachment* attachment = nullptr;
    if (slotIndex >= 0 && source) attachment = source->FindAttachment(slotIndex, key);
    if (!attachment && slotIndex >= 0 && data.GetDefaultSkin())
        attachment = data.GetDefaultSkin()->FindAttachment(slotIndex, key);
    if (!attachment) return nullptr;
    auto skin = std::make_shared<ks::Skin>(newSkinName);
    // A copy, because the template's attachment belongs to skeleton data that is shared and const.
    ks::Attachment gun = *attachment;
    gun.type = ks::AttachmentType::Region;
    gun.region = sprite;
    gun.color = material;
    // The size follows from the length alone: a rifle's 0.56 gives a height of 0.28 and a forward
    // offset of 0.224.
    gun.width = length;
    gun.height = length * 0.5f;
    // The grip sits in the hand: the sprite reaches forward from the bone.
    gun.offset.x = length * 0.4f;
    skin->SetAttachment(slotIndex, gun);
    const int edgeIndex = data.FindSlot(edgeSlot);
    if (edgeIndex >= 0 && source)
        if (const ks::Attachment* edge = source->FindAttachment(edgeIndex, key)) {
            ks::Attachment hidden = *edge;
            hidden.color = ks::Color::Clear();
            skin->SetAttachment(edgeIndex, hidden);
        }
    return skin;
}

float SkeletonEquipSkinInGame::GetGunLength(WeaponType type) {
    switch (type) {
        case WeaponType::Rifle:
            return 0.56f;
        case WeaponType::Sniper:
            return 0.66f;
        // Pistols and any kind not named above share this length.
        default:
            return 0.36f;
    }
}

// The order matters: the slots are reset after the skin is set, so that they take up its
// attachments, and the update by zero seconds poses the skeleton again without moving the
// animation on.
void SkeletonEquipSkinInGame::ApplySkin(ks::SkeletonAnimation& animation, std::shared_ptr<ks::Skin> skin) {
    animation.GetSkeleton().SetSkin(std::move(skin));
    animation.GetSkeleton().SetSlotsToSetupPose();
    animation.Update(0.0f);
}

void SkeletonEquipSkinInGame::SetSkinGun(const std::string& spriteGun) {
    if (!skeletonDisplay) skeletonDisplay = gameObject().GetComponentInChildren<ks::SkeletonRenderer>(true);
    ks::SkeletonRenderer* renderer = skeletonDisplay.Get();
    // The conditional makes a temporary shared_ptr that this reference keeps alive, so the
    // animation stays owned until the function ends.
    const std::shared_ptr<ks::SkeletonAnimation>& animation = renderer ? renderer->GetAnimation() : nullptr;
    if (!animation) return;
    // Must be read before ApplySkin, since the skin built below is itself named "default" and
    // would hide the name of the kind's skin.
    const std::string source =
        templateSkinName.empty() ? animation->GetSkeleton().GetSkinName() : templateSkinName;
    std::shared_ptr<ks::Skin> skin = BuildGunSkin(animation->GetSkeleton(), source, "default", gunSlot,
                                                  gunKey, gunEdgeSlot, spriteGun, sourceMaterial, gunLength);
    if (!skin) return;
    // Later calls copy from the same kind's skin, not from the one built here.
    templateSkinName = source;
    ApplySkin(*animation, std::move(skin));
    shown_ = spriteGun;
}

void SkeletonEquipSkinInGame::Start() {
    const DataManager* data = DataManager::instance;
    if (!data || !data->userProfile || !data->dataShop) return;
    int id = data->userProfile->dataPlayer.arrayItemEquipping[0];
    // An id of 0 is replaced by weapon 100 before the lookup, so an empty first slot still shows a
    // gun.
    if (id == 0) id = 100;
    const WeaponShopData* gun = data->dataShop->GetWeapon(id);
    if (!gun || gun->icon.empty()) return;
    // Set before SetSkinGun, which passes gunLength on to the build.
    gunLength = GetGunLength(gun->weaponType);
    SetSkinGun(gun->icon);
}
