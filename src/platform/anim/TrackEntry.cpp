/*
 * Derives an entry's position in its animation and its blend weight from the times it holds.
 */
#include "platform/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace ks {

TrackEntry::TrackEntry(const Animation* animation, int trackIndex, bool loop)
    : animation_(animation), trackIndex_(trackIndex), loop_(loop) {}

float TrackEntry::GetAnimationTime() const {
    float duration = animation_->duration;
    if (duration <= 0.0f) return 0.0f;
    // A time of 5 in a 2 second loop gives 1.
    if (loop_) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

float TrackEntry::MixAlpha() const {
    // No mix duration means fully blended in and avoids dividing by zero; 0.1 of 0.4 seconds gives
    // 0.25.
    if (mixDuration_ <= 0.0f) return 1.0f;
    return std::min(1.0f, mixTime_ / mixDuration_);
}

}  // namespace ks
