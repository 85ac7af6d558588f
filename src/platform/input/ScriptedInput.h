#pragma once
#include <deque>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/RawInputEvent.h"

namespace ks {

// Plans pointer gestures the way a finger makes them, one batch of raw events per frame, so scripted
// input goes through exactly the same recognition as a real device. Gestures queue one after another.
class ScriptedInput {
public:
    // Frames a drag takes when the caller gives none.
    static constexpr int kDefaultDragFrames = 10;

    // Down at `screen` in one frame, up at the same place in the next. False (nothing queued) for a
    // position that is not finite.
    bool PlanTap(Vec2 screen);
    // Down at `from`, then `frames` moves evenly spaced up to `to` (one a frame), then up at `to` in the
    // frame after. Fewer than 1 frame counts as 1. False for positions that are not finite.
    bool PlanDrag(Vec2 from, Vec2 to, int frames = kDefaultDragFrames);
    // Moves the events due in this frame to the end of `out`.
    void TakeFrame(std::vector<RawInputEvent>& out);
    // True while planned events are still to come.
    bool IsBusy() const { return !frames_.empty(); }
    // Forgets everything still planned.
    void Clear() { frames_.clear(); }

private:
    void AddFrame(RawInputEvent::Kind kind, Vec2 screen);

    std::deque<std::vector<RawInputEvent>> frames_;
};

}  // namespace ks
