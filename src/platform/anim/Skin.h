#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/anim/Attachment.h"

namespace ks {

// A named set of attachments keyed by (slot index, attachment name). Swapping the skeleton's skin
// swaps every attachment the two skins both name, e.g. the gun or the hat a character wears.
class Skin {
public:
    // Creates an empty skin.
    explicit Skin(std::string name) : name_(std::move(name)) {}

    // The skin's name.
    const std::string& GetName() const { return name_; }
    // Stores (or replaces) an attachment for a slot under attachment.name.
    void SetAttachment(int slotIndex, const Attachment& attachment);
    // The attachment stored for (slot, name), or null.
    const Attachment* FindAttachment(int slotIndex, const std::string& name) const;
    // Copies every attachment of another skin into this one (this skin's entries are replaced).
    void AddSkin(const Skin& other);
    // Every entry, ordered by slot then name.
    const std::map<std::pair<int, std::string>, Attachment>& GetAttachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

}  // namespace ks
