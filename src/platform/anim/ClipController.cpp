/*
 * Looks up states by a scan where the first match wins, and clips by map key; the controller keeps
 * ownership.
 */
#include "platform/anim/ClipController.h"

namespace ks {

const ClipState* ClipController::FindState(const std::string& name) const {
    for (const ClipState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationClip* ClipController::FindClip(const std::string& name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

}  // namespace ks
