/*
 * Builds a SkeletonData from JSON text, resolving names to indexes and refusing unknown ones on
 * the way. Parse runs the section readers in order of dependency: slots look up bones, skins look
 * up slots, and setup attachments can be checked only once the skins are in. A reader reports a
 * fault through Fail with a path such as bones[2].parent, and ParseReporting hands back the error
 * text. The data moves into the result after the last step, so a fault on the way leaves it null.
 */
#include "platform/anim/SkeletonLoader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/anim/JsonFields.h"

namespace ks {

namespace {

using anim_json::Fail;
using anim_json::LoadError;
using anim_json::Num;
using anim_json::Str;
using nlohmann::json;

// A parent is looked up among the bones added so far, which is what guarantees that parents
// precede children. A bone naming itself fails too, since it is added at the end of its own turn.
// With "root" first and "arm" naming it as parent, "arm" gets parent 0.
void ReadBones(const json& root, SkeletonData& data) {
    const json& bones = anim_json::Array(root, "bones", "", true);
    if (bones.empty()) Fail("bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
        std::string path = "bones[" + std::to_string(i) + "]";
        const json& b = anim_json::Object(bones[i], path);
        BoneData bone;
        bone.name = Str(b, "name", path, nullptr);
        if (data.FindBone(bone.name) >= 0) Fail(path + ".name", "bone '" + bone.name + "' is declared twice");
        std::string parent = Str(b, "parent", path, "");
        // A bone without a parent keeps -1. Nothing limits this to the first bone, so a skeleton
        // may have several roots.
        if (!parent.empty()) {
            bone.parent = data.FindBone(parent);
            // Here and in the other readers the code after Fail relies on it not returning: a -1
            // would otherwise be stored as if it were a valid index.
            if (bone.parent < 0) Fail(path + ".parent", "no earlier bone named '" + parent + "'");
        }
        bone.x = Num(b, "x", path, 0.0f);
        bone.y = Num(b, "y", path, 0.0f);
        bone.rotation = Num(b, "rotation", path, 0.0f);
        bone.scaleX = Num(b, "scaleX", path, 1.0f);
        bone.scaleY = Num(b, "scaleY", path, 1.0f);
        bone.length = Num(b, "length", path, 0.0f);
        data.AddBone(std::move(bone));
    }
}

// The section is optional. A slot's position in the file becomes its index, which skins use as
// part of their keys.
void ReadSlots(const json& root, SkeletonData& data) {
    if (!root.contains("slots")) return;
    const json& slots = anim_json::Array(root, "slots", "", true);
    for (size_t i = 0; i < slots.size(); ++i) {
        std::string path = "slots[" + std::to_string(i) + "]";
        const json& s = anim_json::Object(slots[i], path);
        SlotData slot;
        slot.name = Str(s, "name", path, nullptr);
        if (data.FindSlot(slot.name) >= 0) Fail(path + ".name", "slot '" + slot.name + "' is declared twice");
        std::string bone = Str(s, "bone", path, nullptr);
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) Fail(path + ".bone", "no bone named '" + bone + "'");
        slot.color = anim_json::ColorField(s, "color", path, Color::White());
        // The name can't be checked yet because skins are read later; CheckSetupAttachments does
        // it.
        slot.attachment = Str(s, "attachment", path, "");
        data.AddSlot(std::move(slot));
    }
}

// Reads the shared placement and colour first, then only the fields that belong to the type; the
// others keep the defaults of Attachment.
Attachment ReadAttachment(const json& a, const std::string& name, const std::string& path) {
    anim_json::Object(a, path);
    Attachment att;
    att.name = name;
    std::string type = Str(a, "type", path, nullptr);
    att.offset = {Num(a, "x", path, 0.0f), Num(a, "y", path, 0.0f)};
    att.rotation = Num(a, "rotation", path, 0.0f);
    att.color = anim_json::ColorField(a, "color", path, Color::White());
    if (type == "rect" || type == "region") {
        att.type = type == "rect" ? AttachmentType::Rect : AttachmentType::Region;
        att.width = anim_json::Positive(a, "width", path);
        att.height = anim_json::Positive(a, "height", path);
        // A region that names no sprite region uses the attachment's own name.
        if (att.type == AttachmentType::Region) att.region = Str(a, "region", path, name.c_str());
    } else if (type == "circle") {
        att.type = AttachmentType::Circle;
        att.radius = anim_json::Positive(a, "radius", path);
        float segments = Num(a, "segments", path, 16.0f);
        // Checked before the cast, since converting a float beyond the range of int is undefined.
        // The limits apply to the unrounded number: 2.9 is refused, while 16.7 passes and becomes
        // 16.
        if (segments < 3 || segments > 256) Fail(path + ".segments", "must be between 3 and 256");
        att.segments = static_cast<int>(segments);
    } else if (type == "polygon") {
        att.type = AttachmentType::Polygon;
        const json& pts = anim_json::Array(a, "points", path, true);
        if (pts.size() < 6 || pts.size() % 2 != 0)
            Fail(path + ".points", "needs an even list of at least 6 numbers (x, y pairs)");
        // The even count checked above keeps pts[i + 1] in range: 8 numbers give 4 points, with i
        // at 0, 2, 4 and 6. A fault in either number of a pair is reported under the index of its
        // x.
        for (size_t i = 0; i < pts.size(); i += 2) {
            std::string p = path + ".points[" + std::to_string(i) + "]";
            att.points.push_back({anim_json::NumberValue(pts[i], p), anim_json::NumberValue(pts[i + 1], p)});
        }
    } else {
        Fail(path + ".type", "unknown attachment type '" + type + "' (rect, circle, polygon, region)");
    }
    return att;
}

// The JSON nests skin name, slot name and attachment name. Slot names become indexes here, so the
// finished skin no longer depends on them.
void ReadSkins(const json& root, SkeletonData& data) {
    if (!root.contains("skins")) return;
    const json& skins = anim_json::Object(root["skins"], "skins");
    for (const auto& [skinName, slots] : skins.items()) {
        std::string skinPath = "skins." + skinName;
        auto skin = std::make_shared<Skin>(skinName);
        for (const auto& [slotName, attachments] : anim_json::Object(slots, skinPath).items()) {
            std::string slotPath = skinPath + "." + slotName;
            int slot = data.FindSlot(slotName);
            if (slot < 0) Fail(slotPath, "no slot named '" + slotName + "'");
            for (const auto& [attName, a] : anim_json::Object(attachments, slotPath).items())
                skin->SetAttachment(slot, ReadAttachment(a, attName, slotPath + "." + attName));
        }
        // The skin has to be filled before this, because the map keeps it as a pointer to const.
        data.skins[skinName] = std::move(skin);
    }
}

// The JSON library keeps object keys sorted, so event indexes follow the order of the names, not
// that of the file. Keys are unique within a parsed object, so no check for duplicates is needed.
void ReadEvents(const json& root, SkeletonData& data) {
    if (!root.contains("events")) return;
    for (const auto& [name, e] : anim_json::Object(root["events"], "events").items()) {
        std::string path = "events." + name;
        anim_json::Object(e, path);
        EventData ev;
        ev.name = name;
        ev.intValue = anim_json::Int(e, "int", path, 0);
        ev.floatValue = Num(e, "float", path, 0.0f);
        ev.stringValue = Str(e, "string", path, "");
        data.AddEvent(std::move(ev));
    }
}

// An empty name passes, as a slot may start with nothing to show.
void CheckSetupAttachments(const SkeletonData& data) {
    const anim_json::AttachmentNames names(data);
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string& a = data.slots[i].attachment;
        if (!a.empty() && !names.Has(static_cast<int>(i), a))
            Fail("slots[" + std::to_string(i) + "].attachment", "no skin has an attachment '" + a + "'");
    }
}

}  // namespace

SkeletonLoadResult SkeletonLoader::Parse(const std::string& text, const std::string& sourceName) {
    SkeletonLoadResult result;
    result.error = anim_json::ParseReporting(text, sourceName, [&](const json& root) {
        anim_json::Object(root, "");
        auto data = std::make_shared<SkeletonData>();
        data->sourcePath = sourceName;
        data->name = Str(root, "name", "", "");
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkins(root, *data);
        ReadEvents(root, *data);
        CheckSetupAttachments(*data);
        anim_json::ReadAnimations(root, *data);
        // A missing or empty name falls back to the source name, so loaded data is named whenever
        // its source is.
        if (data->name.empty()) data->name = sourceName;
        result.data = std::move(data);
    });
    return result;
}

SkeletonLoadResult SkeletonLoader::LoadFile(const std::string& path) {
    std::string text;
    if (!anim_json::ReadWholeFile(path, text)) return {nullptr, path + ": cannot open the file"};
    return Parse(text, path);
}

}  // namespace ks
