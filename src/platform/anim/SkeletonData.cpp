#include "platform/anim/SkeletonData.h"

namespace ks {

namespace {
template <typename T>
int IndexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SkeletonData::FindBone(const std::string& boneName) const {
    return IndexByName(bones, boneName);
}
int SkeletonData::FindSlot(const std::string& slotName) const {
    return IndexByName(slots, slotName);
}
int SkeletonData::FindEvent(const std::string& eventName) const {
    return IndexByName(events, eventName);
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
