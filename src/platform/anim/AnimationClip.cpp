/*
 * Evaluates keyframed clips for object trees. Finish puts keys and events in time order and
 * settles the duration; Sample relies on that order for its search, and TimeAt relies on the
 * duration.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace ks {

int ClipPropertyWidth(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
        case ClipProperty::Scale:
            return 2;
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
            return 1;
        case ClipProperty::Color:
            return 4;
    }
    // Reached only by a value outside the enum.
    return 1;
}

std::array<float, 4> ClipTrack::Sample(float time) const {
    if (keys.empty()) return {0, 0, 0, 0};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    // No key is at or before `time`, so the first key's value applies. This also keeps the step
    // back to the previous key within the list.
    if (next == keys.begin()) return keys.front().value;
    const ClipKey& key = *(next - 1);
    if (next == keys.end() || key.curve == ClipCurve::Stepped) return key.value;
    const float span = next->time - key.time;
    float t = span > 0 ? (time - key.time) / span : 1.0f;
    // Easing reshapes only the progress between the two keys; the blend below stays the same.
    if (key.curve == ClipCurve::Eased) t = EvaluateEase(key.ease, t);
    std::array<float, 4> out{};
    // All four numbers are blended whatever the property, so a caller reads only the first
    // ClipPropertyWidth of them.
    for (size_t i = 0; i < out.size(); ++i) out[i] = key.value[i] + (next->value[i] - key.value[i]) * t;
    return out;
}

void AnimationClip::Finish() {
    float last = 0.0f;
    for (ClipTrack& track : tracks) {
        // The stable sort keeps keys of equal time in their given order, and Sample then uses the
        // later one from that time on.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    // A duration above 0 is kept even when the last key or event lies elsewhere. Left at 0, with
    // the last key at 1.2 and the last event at 1.5, it becomes 1.5.
    if (duration <= 0.0f) duration = last;
}

// For a 2 second clip, 0.25 gives 0.5 s and 1.5 gives 2 s.
float AnimationClip::TimeAt(float normalizedTime) const {
    return std::clamp(normalizedTime, 0.0f, 1.0f) * duration;
}

}  // namespace ks
