/*
 * Gives the input tests an engine with an input system and a receiver that turns pointer callbacks
 * into text. Receivers write to one trace owned by the test, so a whole gesture, even across
 * several receivers, can be compared as a list of strings. Events pushed to the input system are
 * followed by Frame(), which moves clock and engine together.
 */
#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerReceiver.h"

namespace ks::test {

using Trace = std::vector<std::string>;

// Rounds to whole numbers so that tiny float errors cannot change the text being compared.
inline std::string Point(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

// Writes each callback as "<id>.<event>(x,y)" into a shared trace; accepts presses inside a rectangle.
class RecordingReceiver : public PointerReceiver {
public:
    // Keeps a reference to the trace, which therefore has to outlive the receiver. The default
    // bounds take in practically any position.
    RecordingReceiver(std::string id, Trace& trace, Vec2 min = {-1e9f, -1e9f}, Vec2 max = {1e9f, 1e9f})
        : id_(std::move(id)), trace_(trace), min_(min), max_(max) {}

    // Runs after the event is in the trace, so a test can react from inside a callback, for
    // example by removing the receiver.
    std::function<void(const std::string& event)> onEvent;

    bool AcceptsPointer(Vec2 s) override {
        // The edges count as inside.
        return s.x >= min_.x && s.y >= min_.y && s.x <= max_.x && s.y <= max_.y;
    }
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }

private:
    void Note(const std::string& event, const PointerEvent& e) {
        trace_.push_back(id_ + "." + event + Point(e.position));
        if (onEvent) onEvent(event);
    }

    std::string id_;
    Trace& trace_;
    Vec2 min_, max_;
};

// An engine on a manual clock with an input system; frames are 1/60 s.
struct InputFixture {
    static constexpr float kFrame = 1.0f / 60.0f;
    // Not owned here: the engine holds the clock, so this pointer is good only as long as the
    // engine lives.
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    InputSystem* input = nullptr;

    InputFixture() {
        auto c = std::make_unique<ManualClock>();
        // The raw pointer is taken before the move below empties c.
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(c));
        input = &engine->AddSystem<InputSystem>(*engine);
    }
    void Frame(float seconds = kFrame) {
        // The clock goes first, so it already shows the end of the frame when the engine handles
        // the input.
        clock->Advance(seconds);
        engine->Step(seconds);
    }
};

}  // namespace ks::test
