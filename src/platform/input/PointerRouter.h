#pragma once
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/PointerEvent.h"

namespace ks {

class PointerReceiver;

// Tuning of gesture recognition, in logical pixels and real seconds.
struct GestureSettings {
    // A press becomes a drag once the pointer is farther than this from where it went down.
    float dragThreshold = 24.0f;
    // A release later than this after the press is no click (a long press that was let go).
    float clickMaxSeconds = 1.0f;
};

// Turns the down / move / up of one pointer into gestures and routes each gesture to one receiver:
// on a press, receivers are asked from the highest priority down (the latest added first among
// equals) and the first that accepts captures the gesture until it ends. Receivers must be removed
// before they are destroyed; removing the capturing one mid-gesture drops the rest of that gesture.
class PointerRouter {
public:
    using ReceiverId = int;

    explicit PointerRouter(GestureSettings settings = {}) : settings_(settings) {}

    // Adds a receiver at a priority (higher is asked first); the id removes it.
    ReceiverId AddReceiver(PointerReceiver& receiver, int priority);
    // Removes a receiver (no effect for an unknown id). Safe inside any receiver callback.
    void RemoveReceiver(ReceiverId id);

    // A press at `screen` at real time `now`. A press while one is held ends that one first, without
    // a click (a lost release must not leave a receiver stuck).
    void Down(Vec2 screen, double now);
    // The pointer moved; outside a gesture only the position changes.
    void Move(Vec2 screen);
    // A release at `screen` at real time `now`; ignored outside a gesture.
    void Up(Vec2 screen, double now);
    // Ends the current gesture with an up (and end-drag) but no click: focus loss.
    void Cancel();

    // A gesture is in progress / has passed the drag threshold; the pointer's last position.
    bool IsHeld() const { return held_; }
    bool IsDragging() const { return held_ && current_.dragging; }
    Vec2 GetPosition() const { return position_; }
    // The receiver holding the current gesture, or null (none accepted it, or it was removed).
    PointerReceiver* GetCapture() const;
    // The thresholds in use.
    const GestureSettings& settings() const { return settings_; }

private:
    struct Entry {
        ReceiverId id;
        PointerReceiver* receiver;
        int priority;
    };
    using Handler = void (PointerReceiver::*)(const PointerEvent&);

    PointerReceiver* Find(ReceiverId id) const;
    ReceiverId PickReceiver(Vec2 screen);
    void Deliver(Handler handler);
    void Release(bool allowClick, double now);

    GestureSettings settings_;
    std::vector<Entry> receivers_;
    ReceiverId nextId_ = 0;
    ReceiverId capture_ = 0;
    bool held_ = false;
    Vec2 position_;
    PointerEvent current_;
};

}  // namespace ks
