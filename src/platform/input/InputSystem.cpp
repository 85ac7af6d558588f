/*
 * Gathers raw input from the device and from scripts and plays it out once per frame. Pushing only
 * appends to a queue; PreFrame empties it, adds the scripted events, lets a replay take the place
 * of both, shows the result to the recorder and then handles the events in order. Pointer events
 * go on to the router, while back, focus and quit act on the engine. The per-frame flags are
 * cleared as PreFrame starts and hold until the next one.
 */
#include "platform/input/InputSystem.h"

#include <cmath>
#include <string>

#include "platform/core/AppEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"

namespace ks {
namespace {

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool IsOnCanvas(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= InputSystem::kCanvasSize.x && p.y <= InputSystem::kCanvasSize.y;
}

const char* KindName(RawInputEvent::Kind kind) {
    switch (kind) {
        case RawInputEvent::Kind::PointerDown:
            return "pointer down";
        case RawInputEvent::Kind::PointerMove:
            return "pointer move";
        case RawInputEvent::Kind::PointerUp:
            return "pointer up";
        default:
            return "input";
    }
}

}  // namespace

InputSystem::InputSystem(Engine& engine, GestureSettings settings) : engine_(engine), router_(settings) {}

void InputSystem::Push(RawInputEvent::Kind kind, Vec2 screen) {
    // Stopped before queueing, because a NaN passed to the router would become its stored position
    // and spoil the next delta worked out from it.
    if (!IsFinite(screen)) {
        Log::Warning(std::string("input: dropped a ") + KindName(kind) +
                     " at a position that is not a number");
        return;
    }
    RawInputEvent e;
    e.kind = kind;
    e.position = screen;
    queue_.push_back(e);
}

void InputSystem::PushPointerDown(Vec2 screen) {
    Push(RawInputEvent::Kind::PointerDown, screen);
}
void InputSystem::PushPointerMove(Vec2 screen) {
    Push(RawInputEvent::Kind::PointerMove, screen);
}
void InputSystem::PushPointerUp(Vec2 screen) {
    Push(RawInputEvent::Kind::PointerUp, screen);
}
void InputSystem::PushBack() {
    queue_.push_back({RawInputEvent::Kind::Back, {}, false});
}
void InputSystem::PushFocus(bool focused) {
    queue_.push_back({RawInputEvent::Kind::Focus, {}, focused});
}
void InputSystem::PushQuit() {
    queue_.push_back({RawInputEvent::Kind::Quit, {}, false});
}

bool InputSystem::InjectTap(Vec2 screen) {
    if (script_.PlanTap(screen)) return true;
    Log::Warning("input: a scripted tap needs a finite screen position");
    return false;
}

bool InputSystem::InjectDrag(Vec2 from, Vec2 to, int frames) {
    if (script_.PlanDrag(from, to, frames)) return true;
    Log::Warning("input: a scripted drag needs finite screen positions");
    return false;
}

PointerRouter::ReceiverId InputSystem::AddReceiver(PointerReceiver& receiver, int priority) {
    return router_.AddReceiver(receiver, priority);
}

void InputSystem::RemoveReceiver(PointerRouter::ReceiverId id) {
    router_.RemoveReceiver(id);
}

void InputSystem::PreFrame() {
    downThisFrame_ = upThisFrame_ = backThisFrame_ = false;
    // Events pushed by the handlers below belong to the next frame.
    std::vector<RawInputEvent> events;
    // The swap also keeps the loop below valid: a handler that pushes grows queue_, not the vector
    // being walked.
    events.swap(queue_);
    // Called even while a replay is set, so scripted events are used up and dropped with the
    // device ones instead of being kept for later.
    script_.TakeFrame(events);
    const int64_t frame = engine_.time().frameCount;
    if (replay_) {
        events.clear();
        replay_->TakeFrame(frame, events);
    }
    // Comes after the replay's substitution and before handling, so a press off the canvas is
    // recorded too and Handle ignores it again on playback. Frames without events are noted as
    // well, since the record needs their length.
    if (recorder_) recorder_->NoteFrame(frame, engine_.time().unscaledDeltaTime, events);
    const double now = engine_.time().unscaledTime;
    for (const RawInputEvent& e : events) Handle(e, now);
}

void InputSystem::Handle(const RawInputEvent& e, double now) {
    switch (e.kind) {
        case RawInputEvent::Kind::PointerDown:
            // A press on a letterbox bar is not on the game's screen.
            if (!IsOnCanvas(e.position)) break;
            router_.Down(e.position, now);
            downThisFrame_ = true;
            break;
        case RawInputEvent::Kind::PointerMove:
            router_.Move(e.position);
            break;
        case RawInputEvent::Kind::PointerUp:
            // Asked before Up, which ends the gesture and clears the held state. A release without
            // a gesture, such as one after a press on a bar, sets no flag.
            if (router_.IsHeld()) upThisFrame_ = true;
            router_.Up(e.position, now);
            break;
        case RawInputEvent::Kind::Back:
            backThisFrame_ = true;
            engine_.events().Trigger(BackKeyPressed{});
            break;
        case RawInputEvent::Kind::Focus:
            HandleFocus(e.focused);
            break;
        case RawInputEvent::Kind::Quit:
            if (quitSent_) break;
            // Set before the hook goes out, so a further Quit event, in this batch or a later one,
            // does nothing.
            quitSent_ = true;
            engine_.SendApplicationQuit();
            engine_.RequestQuit();
            break;
    }
}

void InputSystem::HandleFocus(bool focused) {
    // Window systems repeat focus events; behaviours hear each change once.
    if (focused == focused_) return;
    focused_ = focused;
    // The gesture is ended before the pause hook is sent, so its receiver gets the up, and the end
    // of any drag, first.
    if (!focused && router_.IsHeld()) {
        router_.Cancel();
        upThisFrame_ = true;
    }
    engine_.SendApplicationPause(!focused);
}

}  // namespace ks
