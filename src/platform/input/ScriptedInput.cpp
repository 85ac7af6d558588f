/*
 * Plans gestures as a queue of frames: planning appends at the back and TakeFrame removes one
 * batch from the front. AddFrame puts a single event in each batch, so a press and its release
 * never arrive in the same frame.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace ks {
namespace {

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void ScriptedInput::AddFrame(RawInputEvent::Kind kind, Vec2 screen) {
    RawInputEvent e;
    e.kind = kind;
    e.position = screen;
    frames_.push_back({e});
}

bool ScriptedInput::PlanTap(Vec2 screen) {
    if (!IsFinite(screen)) return false;
    AddFrame(RawInputEvent::Kind::PointerDown, screen);
    AddFrame(RawInputEvent::Kind::PointerUp, screen);
    return true;
}

bool ScriptedInput::PlanDrag(Vec2 from, Vec2 to, int frames) {
    // Both ends are checked before anything is queued, so a refused drag leaves no press without
    // its release.
    if (!IsFinite(from) || !IsFinite(to)) return false;
    frames = std::max(frames, 1);
    AddFrame(RawInputEvent::Kind::PointerDown, from);
    // The last step lands exactly on `to`, so the release adds no rounding-sized extra move.
    for (int i = 1; i < frames; ++i)
        AddFrame(RawInputEvent::Kind::PointerMove, Vec2::Lerp(from, to, static_cast<float>(i) / frames));
    // With frames = 4 the moves land at 1/4, 1/2, 3/4 and `to`, six batches with press and
    // release.
    AddFrame(RawInputEvent::Kind::PointerMove, to);
    AddFrame(RawInputEvent::Kind::PointerUp, to);
    return true;
}

void ScriptedInput::TakeFrame(std::vector<RawInputEvent>& out) {
    if (frames_.empty()) return;
    for (const RawInputEvent& e : frames_.front()) out.push_back(e);
    frames_.pop_front();
}

}  // namespace ks
