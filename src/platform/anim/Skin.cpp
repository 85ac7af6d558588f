/*
 * Keeps attachments in one ordered map, so storing under a taken key overwrites it and adding a
 * skin merges key by key, the added skin winning.
 */
#include "platform/anim/Skin.h"

namespace ks {

void Skin::SetAttachment(int slotIndex, const Attachment& attachment) {
    attachments_[{slotIndex, attachment.name}] = attachment;
}

const Attachment* Skin::FindAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

}  // namespace ks
