/*
 * Turns the "animations" object of a skeleton's JSON into Animation values stored in SkeletonData.
 * ReadAnimations walks the animations and hands each one to the bone, slot and event readers,
 * which resolve names to indices and append to the same Animation. The bone and slot readers share
 * ReadKeys, which checks the key list and leaves the values to a callback. A running `end` passes
 * through all of them by reference, collecting the latest key time that becomes the default
 * duration. Bones, slots, events and skins must already be in the data, because names are looked
 * up there.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/anim/JsonFields.h"

namespace ks::anim_json {

namespace {

using nlohmann::json;

// The result is the stepped flag: true for "stepped", false for "linear" or a key without a curve.
// Other spellings are errors, so a typo can't quietly become linear.
bool ReadCurve(const json& key, const std::string& path) {
    std::string curve = Str(key, "curve", path, "linear");
    if (curve == "stepped") return true;
    if (curve != "linear") Fail(Join(path, "curve"), "must be \"linear\" or \"stepped\"");
    return false;
}

// Reads the common part of a key list: an array of objects with non-decreasing times.
template <typename ReadValues>
Timeline ReadKeys(const json& keys, const std::string& path, TimelineType type, int target, float& end,
                  ReadValues readValues) {
    if (!keys.is_array() || keys.empty()) Fail(path, "must be a non-empty array of keys");
    Timeline tl;
    tl.type = type;
    tl.target = target;
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string kp = path + "[" + std::to_string(i) + "]";
        const json& k = Object(keys[i], kp);
        Keyframe frame;
        frame.time = Num(k, "time", kp, 0.0f);
        if (frame.time < 0.0f) Fail(Join(kp, "time"), "must not be negative");
        // Equal times pass: 0.5 followed by 0.5 is accepted, 0.5 followed by 0.4 is not.
        if (!tl.keys.empty() && frame.time < tl.keys.back().time)
            Fail(Join(kp, "time"), "keys must be in time order");
        frame.stepped = ReadCurve(k, kp);
        // The callback fills in what differs between timeline types; time and curve are already
        // set by then.
        readValues(k, kp, frame);
        // `end` belongs to the whole animation, so it is only ever raised here, never reset per
        // timeline.
        end = std::max(end, frame.time);
        tl.keys.push_back(std::move(frame));
    }
    return tl;
}

// Each kind under a bone becomes one timeline aimed at the bone's index. An unknown bone or kind
// is an error rather than being skipped.
void ReadBoneTimelines(const json& anim, const std::string& path, const SkeletonData& data, Animation& out,
                       float& end) {
    if (!anim.contains("bones")) return;
    std::string bonesPath = Join(path, "bones");
    for (const auto& [boneName, timelines] : Object(anim["bones"], bonesPath).items()) {
        std::string bp = Join(bonesPath, boneName);
        int bone = data.FindBone(boneName);
        if (bone < 0) Fail(bp, "no bone named '" + boneName + "'");
        for (const auto& [kind, keys] : Object(timelines, bp).items()) {
            std::string tp = Join(bp, kind);
            if (kind == "rotate") {
                out.timelines.push_back(ReadKeys(keys, tp, TimelineType::BoneRotate, bone, end,
                                                 [](const json& k, const std::string& kp, Keyframe& f) {
                                                     f.value[0] = Num(k, "angle", kp, 0.0f);
                                                 }));
            } else if (kind == "translate" || kind == "scale") {
                bool scale = kind == "scale";
                // A missing axis takes the neutral value: 1 for scale, 0 for translate. A scale
                // key with only "x": 2 therefore gives (2, 1).
                float def = scale ? 1.0f : 0.0f;
                out.timelines.push_back(
                    ReadKeys(keys, tp, scale ? TimelineType::BoneScale : TimelineType::BoneTranslate, bone,
                             end, [def](const json& k, const std::string& kp, Keyframe& f) {
                                 f.value[0] = Num(k, "x", kp, def);
                                 f.value[1] = Num(k, "y", kp, def);
                             }));
            } else {
                Fail(tp, "unknown bone timeline '" + kind + "' (rotate, translate, scale)");
            }
        }
    }
}

// Works like ReadBoneTimelines, but attachment keys carry a name instead of numbers, and that name
// is checked against the skins.
void ReadSlotTimelines(const json& anim, const std::string& path, const SkeletonData& data,
                       const AttachmentNames& attachments, Animation& out, float& end) {
    if (!anim.contains("slots")) return;
    std::string slotsPath = Join(path, "slots");
    for (const auto& [slotName, timelines] : Object(anim["slots"], slotsPath).items()) {
        std::string sp = Join(slotsPath, slotName);
        int slot = data.FindSlot(slotName);
        if (slot < 0) Fail(sp, "no slot named '" + slotName + "'");
        for (const auto& [kind, keys] : Object(timelines, sp).items()) {
            std::string tp = Join(sp, kind);
            if (kind == "attachment") {
                out.timelines.push_back(ReadKeys(
                    keys, tp, TimelineType::SlotAttachment, slot, end,
                    [&](const json& k, const std::string& kp, Keyframe& f) {
                        auto it = k.find("name");
                        if (it == k.end() || it->is_null()) return;  // hides the slot
                        f.attachment = Str(k, "name", kp, "");
                        // An empty name skips the lookup and leaves the key as it would be with no
                        // name at all.
                        if (!f.attachment.empty() && !attachments.Has(slot, f.attachment))
                            Fail(Join(kp, "name"), "no skin has an attachment '" + f.attachment + "'");
                    }));
            } else if (kind == "color") {
                out.timelines.push_back(ReadKeys(keys, tp, TimelineType::SlotColor, slot, end,
                                                 [](const json& k, const std::string& kp, Keyframe& f) {
                                                     Color c = ColorField(k, "color", kp, Color::White());
                                                     // The four value slots hold red, green, blue and
                                                     // alpha in that order.
                                                     f.value[0] = c.r, f.value[1] = c.g;
                                                     f.value[2] = c.b, f.value[3] = c.a;
                                                 }));
            } else {
                Fail(tp, "unknown slot timeline '" + kind + "' (attachment, color)");
            }
        }
    }
}

// Event keys live in their own list, not in a timeline, but they extend `end` just as timeline
// keys do.
void ReadEventKeys(const json& anim, const std::string& path, const SkeletonData& data, Animation& out,
                   float& end) {
    const json& events = Array(anim, "events", path, false);
    for (size_t i = 0; i < events.size(); ++i) {
        std::string ep = Join(path, "events") + "[" + std::to_string(i) + "]";
        const json& e = Object(events[i], ep);
        EventKey key;
        key.time = Num(e, "time", ep, 0.0f);
        if (key.time < 0.0f) Fail(Join(ep, "time"), "must not be negative");
        std::string name = Str(e, "name", ep, nullptr);
        key.eventIndex = data.FindEvent(name);
        // Fail must not return here, since the next line uses the index unchecked.
        if (key.eventIndex < 0) Fail(Join(ep, "name"), "no event named '" + name + "' in \"events\"");
        // The event's definition supplies whatever the key leaves out: with a defined int of 3, a
        // key without "int" gets 3 and one with "int": 5 gets 5.
        const EventData& def = data.events[key.eventIndex];
        key.intValue = Int(e, "int", ep, def.intValue);
        key.floatValue = Num(e, "float", ep, def.floatValue);
        key.stringValue = Str(e, "string", ep, def.stringValue.c_str());
        end = std::max(end, key.time);
        out.events.push_back(std::move(key));
    }
    // Event keys may be written in any order, unlike timeline keys. The stable sort keeps file
    // order for equal times, which is also the order they fire in.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
}

}  // namespace

void ReadAnimations(const json& root, SkeletonData& data) {
    if (!root.contains("animations")) return;
    const AttachmentNames attachments(data);
    for (const auto& [name, anim] : Object(root["animations"], "animations").items()) {
        std::string path = "animations." + name;
        // Called for its check alone. contains() is false on a non-object, so the bone and slot
        // readers would otherwise skip a malformed animation without a word.
        Object(anim, path);
        Animation out;
        out.name = name;
        float end = 0.0f;
        ReadBoneTimelines(anim, path, data, out, end);
        ReadSlotTimelines(anim, path, data, attachments, out, end);
        ReadEventKeys(anim, path, data, out, end);
        // With a last key at 1.2, a missing duration becomes 1.2, 2.0 leaves a tail after the last
        // key, and 1.0 is rejected.
        out.duration = Num(anim, "duration", path, end);
        if (out.duration < end) Fail(Join(path, "duration"), "is shorter than the animation's last key");
        // Stored only after every check has passed, so a half-read animation never reaches the
        // data.
        data.animations[name] = std::move(out);
    }
}

}  // namespace ks::anim_json
