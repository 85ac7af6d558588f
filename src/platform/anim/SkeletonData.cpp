#include "platform/anim/SkeletonData.h"

namespace ks {

namespace {

// The index answers while it covers the whole list; a list changed behind its back is scanned.
template <typename T>
int IndexByName(const std::vector<T>& items, const std::unordered_map<std::string, int>& index,
                const std::string& name) {
    if (index.size() == items.size()) {
        auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
void Append(std::vector<T>& items, std::unordered_map<std::string, int>& index, T item) {
    // The first of a name wins, as with a scan; an index missing a duplicate falls back to scanning.
    index.try_emplace(item.name, static_cast<int>(items.size()));
    items.push_back(std::move(item));
}

}  // namespace

void SkeletonData::AddBone(BoneData bone) {
    Append(bones, boneIndex_, std::move(bone));
}
void SkeletonData::AddSlot(SlotData slot) {
    Append(slots, slotIndex_, std::move(slot));
}
void SkeletonData::AddEvent(EventData event) {
    Append(events, eventIndex_, std::move(event));
}

int SkeletonData::FindBone(const std::string& boneName) const {
    return IndexByName(bones, boneIndex_, boneName);
}
int SkeletonData::FindSlot(const std::string& slotName) const {
    return IndexByName(slots, slotIndex_, slotName);
}
int SkeletonData::FindEvent(const std::string& eventName) const {
    return IndexByName(events, eventIndex_, eventName);
}

const Animation* SkeletonData::FindAnimation(const std::string& animationName) const {
    auto it = animations.find(animationName);
    return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(const std::string& skinName) const {
    auto it = skins.find(skinName);
    return it == skins.end() ? nullptr : it->second;
}

float SkeletonData::GetDuration(const std::string& animationName) const {
    const Animation* a = FindAnimation(animationName);
    return a ? a->duration : 0.0f;
}

}  // namespace ks
