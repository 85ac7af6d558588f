#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/anim/Easing.h"

namespace ks {

// What a clip track drives on its object: local position, local scale, local rotation (degrees),
// opacity, or tint colour.
enum class ClipProperty { Position, Scale, Rotation, Alpha, Color };

// How a key leads to the next one.
enum class ClipCurve {
    Linear,   // straight blend
    Stepped,  // hold this key's value until the next key
    Eased,    // blend along `ease`
};

// One key: `value` holds 2 (position, scale), 1 (rotation, alpha) or 4 (colour r, g, b, a) numbers.
struct ClipKey {
    float time = 0.0f;
    std::array<float, 4> value{0, 0, 0, 0};
    ClipCurve curve = ClipCurve::Linear;
    Ease ease = Ease::Linear;
};

// The keys of one property of one object: the animator's own object (empty path) or a descendant
// named by a slash path of child names ("Content/Title").
struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    std::vector<ClipKey> keys;  // sorted by time, at least one

    // The track's value at `time` seconds: the first key's before it, the last key's after it.
    std::array<float, 4> Sample(float time) const;
};

// A named call made when playback passes `time`, with an optional text argument.
struct ClipEvent {
    float time = 0.0f;
    std::string function;
    std::string argument;
};

// Number of values a property uses in a key.
int ClipPropertyWidth(ClipProperty property);

// A keyframed animation of an object tree: tracks and events over `duration` seconds.
class AnimationClip {
public:
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time

    // Sets `duration` to the last key or event time when it was left at 0, and sorts keys and events.
    void Finish();
    // Clip time of a normalised time (0 start, 1 end), clamped to [0, 1].
    float TimeAt(float normalizedTime) const;
};

}  // namespace ks
