#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace ks {

// A way out of a state: when `trigger` is set, or (with `onEnd`) when the state's clip reaches its
// end (the end of each pass for a looping clip).
struct ClipTransition {
    std::string trigger;
    bool onEnd = false;
    std::string to;
};

// A state of a clip state machine: the clip it plays (none: it holds what was last written) at a
// speed factor, and its ways out, tried in order.
struct ClipState {
    std::string name;
    std::string clip;
    float speed = 1.0f;
    std::vector<ClipTransition> transitions;
};

// Clips and the state machine that plays them, as loaded from one file and shared by every
// animator that uses it. Read-only once loaded.
class ClipController {
public:
    std::string sourcePath;  // file it came from, for messages
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::vector<ClipState> states;
    // Transitions taken from any state, tried before the current state's own.
    std::vector<ClipTransition> anyState;
    // The state entered when the animator starts (and each time it is enabled again).
    std::string defaultState;

    // The state or clip of that name, or null.
    const ClipState* FindState(const std::string& name) const;
    const AnimationClip* FindClip(const std::string& name) const;
};

}  // namespace ks
