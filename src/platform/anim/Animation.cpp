/*
 * Poses a skeleton from keyed timelines. Apply runs each timeline in turn: KeyBefore finds the key
 * in force, Sample blends it with the next, and the result is combined with the setup pose and
 * mixed into the current pose. MixPropertyToSetup goes the other way and eases a property back to
 * its setup value. Both start from the value already in the skeleton, so the order of calls
 * affects the result.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/Skeleton.h"

namespace ks {

namespace {

// Index of the last key at or before `time`, or -1 when time is before the first key.
int KeyBefore(const std::vector<Keyframe>& keys, float time) {
    // upper_bound finds the first key later than `time`; the one before it is in force. With keys
    // at 0, 1 and 2, time 1 gives index 1, and a time below 0 gives -1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// The timeline's value at `time` into out[0..n).
void Sample(const Timeline& tl, float time, int n, float* out) {
    // Before the first key the index is raised to 0, so the first key's value is used. The list
    // must not be empty.
    int i = std::max(KeyBefore(tl.keys, time), 0);
    const Keyframe& k = tl.keys[i];
    // The value is held for a stepped key, after the last key, and at or before the key's own
    // time.
    bool hold = k.stepped || i + 1 >= static_cast<int>(tl.keys.size()) || time <= k.time;
    if (hold) {
        std::copy(k.value, k.value + n, out);
        return;
    }
    const Keyframe& next = tl.keys[i + 1];
    float span = next.time - k.time;
    // With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives t = 0.25 and a value of 12.5.
    float t = span > 0 ? (time - k.time) / span : 1.0f;
    for (int j = 0; j < n; ++j) out[j] = k.value[j] + (next.value[j] - k.value[j]) * t;
}

float MixAngle(float from, float to, float alpha) {
    // At full alpha the target is returned as it is, so the current angle has no influence on it.
    if (alpha >= 1.0f) return to;
    return from + DeltaAngle(from, to) * alpha;
}

float Mix(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

}  // namespace

void ApplyTimeline(Skeleton& skeleton, const Timeline& tl, float time, float alpha) {
    // Sample reads a key without checking that there is one, so an empty timeline must stop here.
    if (tl.keys.empty()) return;
    float v[4];
    switch (tl.type) {
        case TimelineType::BoneRotate: {
            Bone& bone = skeleton.GetBones()[tl.target];
            Sample(tl, time, 1, v);
            bone.rotation = MixAngle(bone.rotation, bone.data->rotation + v[0], alpha);
            break;
        }
        case TimelineType::BoneTranslate: {
            Bone& bone = skeleton.GetBones()[tl.target];
            Sample(tl, time, 2, v);
            bone.x = Mix(bone.x, bone.data->x + v[0], alpha);
            bone.y = Mix(bone.y, bone.data->y + v[1], alpha);
            break;
        }
        case TimelineType::BoneScale: {
            Bone& bone = skeleton.GetBones()[tl.target];
            Sample(tl, time, 2, v);
            // With a setup scale of 2, a key of 1.5 and a current scale of 2, the target is 3, and
            // an alpha of 0.5 gives 2.5.
            bone.scaleX = Mix(bone.scaleX, bone.data->scaleX * v[0], alpha);
            bone.scaleY = Mix(bone.scaleY, bone.data->scaleY * v[1], alpha);
            break;
        }
        case TimelineType::SlotAttachment: {
            Slot& slot = skeleton.GetSlots()[tl.target];
            // Names cannot be blended, so the key in force applies in full whatever alpha is.
            // Before the first key the slot shows its setup attachment.
            int i = KeyBefore(tl.keys, time);
            slot.attachment = i < 0 ? slot.data->attachment : tl.keys[i].attachment;
            break;
        }
        case TimelineType::SlotColor: {
            Slot& slot = skeleton.GetSlots()[tl.target];
            Sample(tl, time, 4, v);
            // Unlike bone values, the keyed colour is absolute and is not combined with the setup
            // colour.
            slot.color = Color::Lerp(slot.color, Color{v[0], v[1], v[2], v[3]}, std::min(alpha, 1.0f));
            break;
        }
    }
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const {
    for (const Timeline& tl : timelines) ApplyTimeline(skeleton, tl, time, alpha);
}

bool Animation::Drives(int propertyId) const {
    return std::any_of(timelines.begin(), timelines.end(),
                       [&](const Timeline& t) { return t.PropertyId() == propertyId; });
}

// Only the timeline's type and target are used, not its keys. An alpha of 1 lands on the setup
// value; a smaller one covers that share of the remaining distance, so a bone at x = 10 with setup
// x = 0 moves to 5 at 0.5.
void MixPropertyToSetup(Skeleton& skeleton, const Timeline& tl, float alpha) {
    switch (tl.type) {
        case TimelineType::BoneRotate: {
            Bone& b = skeleton.GetBones()[tl.target];
            b.rotation = MixAngle(b.rotation, b.data->rotation, alpha);
            break;
        }
        case TimelineType::BoneTranslate: {
            Bone& b = skeleton.GetBones()[tl.target];
            b.x = Mix(b.x, b.data->x, alpha);
            b.y = Mix(b.y, b.data->y, alpha);
            break;
        }
        case TimelineType::BoneScale: {
            Bone& b = skeleton.GetBones()[tl.target];
            b.scaleX = Mix(b.scaleX, b.data->scaleX, alpha);
            b.scaleY = Mix(b.scaleY, b.data->scaleY, alpha);
            break;
        }
        case TimelineType::SlotAttachment: {
            // A shown/hidden switch cannot blend: it flips back once the mix is over.
            Slot& s = skeleton.GetSlots()[tl.target];
            if (alpha >= 1.0f) s.attachment = s.data->attachment;
            break;
        }
        case TimelineType::SlotColor: {
            Slot& s = skeleton.GetSlots()[tl.target];
            s.color = Color::Lerp(s.color, s.data->color, std::min(alpha, 1.0f));
            break;
        }
    }
}

}  // namespace ks
