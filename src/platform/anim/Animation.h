#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace ks {

class Skeleton;

// What a timeline drives. Bone values are relative to the setup pose: rotation is added, translation
// is added, scale multiplies.
enum class TimelineType { BoneRotate, BoneTranslate, BoneScale, SlotAttachment, SlotColor };

// One key of a timeline. `value` holds 1 (rotate), 2 (translate, scale) or 4 (colour) numbers.
struct Keyframe {
    float time = 0.0f;
    float value[4] = {0, 0, 0, 0};
    bool stepped = false;    // hold this key's value until the next key instead of blending
    std::string attachment;  // SlotAttachment: attachment name, empty hides the slot
};

// The keys of one property of one bone or slot, sorted by time.
struct Timeline {
    TimelineType type = TimelineType::BoneRotate;
    int target = 0;  // bone index or slot index
    std::vector<Keyframe> keys;

    // A number naming (type, target), equal for two timelines that drive the same property.
    int PropertyId() const { return static_cast<int>(type) << 24 | target; }
};

// A key of the event timeline: an event of the skeleton's list with this key's payload.
struct EventKey {
    float time = 0.0f;
    int eventIndex = 0;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// A named animation: timelines and events over `duration` seconds.
class Animation {
public:
    std::string name;
    float duration = 0.0f;
    std::vector<Timeline> timelines;
    std::vector<EventKey> events;  // sorted by time

    // Poses the skeleton at `time` (seconds into the animation, already wrapped for loops), blending
    // each driven property from its current value towards the animation's by `alpha` in [0, 1].
    void Apply(Skeleton& skeleton, float time, float alpha) const;
    // True when one of the timelines drives this property (see Timeline::PropertyId).
    bool Drives(int propertyId) const;
};

// Poses the one property `timeline` drives at `time`, blending from its current value by `alpha`.
void ApplyTimeline(Skeleton& skeleton, const Timeline& timeline, float time, float alpha);
// Returns a property driven by `timeline` to the skeleton's setup pose, by `alpha`.
void MixPropertyToSetup(Skeleton& skeleton, const Timeline& timeline, float alpha);

}  // namespace ks
