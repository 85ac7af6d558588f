#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/RawInputEvent.h"
#include "platform/input/ScriptedInput.h"

namespace ks {

class Engine;
class InputRecorder;
class InputReplay;
class PointerReceiver;

// The player's input for one engine: mouse and touch as one pointer, the back key, window focus and
// quit. Add it with engine.AddSystem<InputSystem>(engine) before the systems that read input.
//
// Device code and scripts push raw events at any time; they are queued and handled in order at the
// start of the next frame (PreFrame), so every behaviour of that frame sees the same state. Pointer
// gestures are routed by the PointerRouter. The back key raises ks::BackKeyPressed on the engine's
// event bus (and IsBackPressedThisFrame() reads true for that frame); losing focus ends a held
// gesture without a click and sends the application pause hook, regaining focus sends the resume;
// quit sends the application quit hook once and asks the main loop to stop.
class InputSystem final : public EngineSystem {
public:
    // The logical canvas every screen position refers to (portrait, origin top-left, y down).
    static constexpr Vec2 kCanvasSize{1080.0f, 1920.0f};

    explicit InputSystem(Engine& engine, GestureSettings settings = {});

    // Raw events for the next frame. A pointer position that is not finite is dropped with a warning; a
    // press off the canvas (on a letterbox bar) is ignored, while moves and releases off it still count.
    void PushPointerDown(Vec2 screen);
    void PushPointerMove(Vec2 screen);
    void PushPointerUp(Vec2 screen);
    void PushBack();
    void PushFocus(bool focused);
    void PushQuit();

    // Scripted gestures, spread over the coming frames as a finger would make them (see ScriptedInput).
    // False, with a warning and nothing queued, for positions that are not finite.
    bool InjectTap(Vec2 screen);
    bool InjectDrag(Vec2 from, Vec2 to, int frames = ScriptedInput::kDefaultDragFrames);
    // True while injected events are still to be delivered.
    bool IsInjecting() const { return script_.IsBusy(); }

    // Adds a pointer receiver (UI above the world: give it a higher priority); the id removes it.
    PointerRouter::ReceiverId AddReceiver(PointerReceiver& receiver, int priority);
    // Removes a receiver; safe inside receiver callbacks. Call it before the receiver is destroyed.
    void RemoveReceiver(PointerRouter::ReceiverId id);

    // The pointer's last known screen position.
    Vec2 GetPointerPosition() const { return router_.GetPosition(); }
    // A gesture is in progress (pressed and not yet released).
    bool IsPointerHeld() const { return router_.IsHeld(); }
    bool IsPointerDragging() const { return router_.IsDragging(); }
    // The pointer went down / up during the events handled this frame (both can be true for a quick tap).
    bool IsPointerDownThisFrame() const { return downThisFrame_; }
    bool IsPointerUpThisFrame() const { return upThisFrame_; }
    // The back key was pressed during the events handled this frame.
    bool IsBackPressedThisFrame() const { return backThisFrame_; }
    // Whether the window has focus (true until told otherwise).
    bool HasFocus() const { return focused_; }

    // Every frame's length and handled events go to `recorder` from the next frame on (null: stop).
    // It must outlive the input system or be taken away first.
    void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // While a replay is set, each frame's events come from it alone: device events and scripted
    // gestures are dropped, so the recorded run plays exactly as it was (null: back to live input).
    void SetReplay(InputReplay* replay) { replay_ = replay; }

    // The gesture state and receivers, to read from outside.
    const PointerRouter& router() const { return router_; }

    // Handles the queued events (device ones first, then this frame's scripted ones).
    void PreFrame() override;

private:
    void Push(RawInputEvent::Kind kind, Vec2 screen);
    void Handle(const RawInputEvent& e, double now);
    void HandleFocus(bool focused);

    Engine& engine_;
    PointerRouter router_;
    ScriptedInput script_;
    std::vector<RawInputEvent> queue_;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    bool backThisFrame_ = false;
    bool focused_ = true;
    bool quitSent_ = false;
    InputRecorder* recorder_ = nullptr;
    InputReplay* replay_ = nullptr;
};

}  // namespace ks
