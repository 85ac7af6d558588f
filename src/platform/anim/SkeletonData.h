#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/Skin.h"
#include "platform/core/Color.h"

namespace ks {

// Setup pose of a bone. Parents always come before their children in the list.
struct BoneData {
    std::string name;
    int parent = -1;  // index, -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A slot is a place in the draw order bound to a bone, showing at most one attachment.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
    std::string attachment;  // setup attachment name, empty for none
};

// A named event with its default payload (keys may override it).
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// A loaded skeleton: read-only once loaded and shared by every instance that shows it.
class SkeletonData {
public:
    std::string name;
    std::string sourcePath;  // file it came from, for messages
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<EventData> events;
    std::map<std::string, std::shared_ptr<const Skin>> skins;
    std::map<std::string, Animation> animations;

    // Appends a bone, slot or event and indexes its name, so that the loader's lookups stay constant
    // time however many there are (a long parent chain must not load in quadratic time).
    void AddBone(BoneData bone);
    void AddSlot(SlotData slot);
    void AddEvent(EventData event);

    // Index of the bone, slot or event of that name, or -1. Items pushed onto the lists directly
    // rather than through Add... are found too, by a scan.
    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
    int FindEvent(const std::string& eventName) const;
    // The animation or skin of that name, or null.
    const Animation* FindAnimation(const std::string& animationName) const;
    std::shared_ptr<const Skin> FindSkin(const std::string& skinName) const;
    // The skin named "default" (may be null): attachments not found in the current skin come from it.
    std::shared_ptr<const Skin> GetDefaultSkin() const { return FindSkin("default"); }
    // Duration in seconds of the named animation, or 0 when there is none of that name.
    float GetDuration(const std::string& animationName) const;

private:
    std::unordered_map<std::string, int> boneIndex_, slotIndex_, eventIndex_;
};

}  // namespace ks
