/*
 * Drives the input system frame by frame and compares what receivers, event listeners, behaviours
 * and per-frame flags report. Input is pushed or injected first and takes effect when the fixture
 * runs a frame, so the order of pushes and Frame calls is part of each case. The scripted tests
 * run a gesture twice, injected and as raw pointer events, and expect equal traces. The later
 * tests cover bad positions, the back key, focus, quit and input pushed while a frame is being
 * handled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "InputFixture.h"
#include "platform/core/AppEvents.h"
#include "platform/core/Log.h"

namespace ks::test {
namespace {

// What a frame looked like from a behaviour's point of view.
std::string FrameState(const InputSystem& in) {
    // Each flag has a fixed place, with a dash when it is off. "D-H-(540,960)" means pressed in
    // this frame and held, neither released nor dragging.
    return std::string(in.IsPointerDownThisFrame() ? "D" : "-") + (in.IsPointerUpThisFrame() ? "U" : "-") +
           (in.IsPointerHeld() ? "H" : "-") + (in.IsPointerDragging() ? "G" : "-") +
           Point(in.GetPointerPosition());
}

// The receiver's calls and the frame states are kept apart: a frame can bring several calls or
// none, but it adds exactly one state.
struct Recorded {
    Trace events;
    Trace frames;
};

// Runs `feed` once per frame (with the frame index) for `count` frames and records everything.
Recorded Record(int count, const std::function<void(InputSystem&, int)>& feed) {
    InputFixture f;
    Recorded out;
    RecordingReceiver r("r", out.events);
    f.input->AddReceiver(r, 0);
    for (int i = 0; i < count; ++i) {
        // Feeding comes before the frame, so input given for index i is handled in frame i and
        // shows in the state read right after it.
        feed(*f.input, i);
        f.Frame();
        out.frames.push_back(FrameState(*f.input));
    }
    return out;
}

// One InjectTap in frame 0 spreads itself over two frames: down in the first, up and click in the
// second. The two idle frames after it show that the down and up flags do not linger.
TEST(ScriptedInput, TapMatchesAPersonTappingOverTwoFrames) {
    const Vec2 p{540, 960};
    Recorded scripted = Record(4, [&](InputSystem& in, int i) {
        if (i == 0) in.InjectTap(p);
    });
    Recorded raw = Record(4, [&](InputSystem& in, int i) {
        if (i == 0) in.PushPointerDown(p);
        if (i == 1) in.PushPointerUp(p);
    });
    EXPECT_EQ(scripted.events, raw.events);
    EXPECT_EQ(scripted.frames, raw.frames);
    EXPECT_EQ(scripted.events, (Trace{"r.down(540,960)", "r.up(540,960)", "r.click(540,960)"}));
    EXPECT_EQ(scripted.frames, (Trace{"D-H-(540,960)", "-U--(540,960)", "----(540,960)", "----(540,960)"}));
}

TEST(ScriptedInput, DragMatchesRawMovesOneAFrame) {
    const Vec2 a{100, 1800}, b{100, 1400};
    Recorded scripted = Record(8, [&](InputSystem& in, int i) {
        if (i == 0) in.InjectDrag(a, b, 4);
    });
    Recorded raw = Record(8, [&](InputSystem& in, int i) {
        if (i == 0) in.PushPointerDown(a);
        // The move in frame i covers i/4 of the way: frame 1 gives 1800 - 400 * 0.25 = 1700, and
        // frame 4 lands exactly on b. The release needs a frame of its own, frame 5.
        if (i >= 1 && i <= 4) in.PushPointerMove(Vec2::Lerp(a, b, i / 4.0f));
        if (i == 5) in.PushPointerUp(b);
    });
    EXPECT_EQ(scripted.events, raw.events);
    EXPECT_EQ(scripted.frames, raw.frames);
    // The first move of 100 units is enough to start a drag, so it brings both begin and drag at
    // the same point. A release that ends a drag gives up and end, without a click.
    EXPECT_EQ(scripted.events,
              (Trace{"r.down(100,1800)", "r.begin(100,1700)", "r.drag(100,1700)", "r.drag(100,1600)",
                     "r.drag(100,1500)", "r.drag(100,1400)", "r.up(100,1400)", "r.end(100,1400)"}));
}

TEST(ScriptedInput, GesturesQueueOneAfterAnotherAndBadPositionsAreRefused) {
    InputFixture f;
    Log::SetQuiet(true);
    Trace trace;
    RecordingReceiver r("r", trace);
    f.input->AddReceiver(r, 0);
    EXPECT_FALSE(f.input->InjectTap({std::nanf(""), 1}));
    EXPECT_FALSE(f.input->InjectDrag({0, 0}, {std::numeric_limits<float>::infinity(), 0}));
    // A refused gesture leaves nothing in the queue.
    EXPECT_FALSE(f.input->IsInjecting());
    EXPECT_TRUE(f.input->InjectTap({1, 1}));
    // Queued while the tap is still pending, so its down must come after the tap's click. With one
    // move the pointer goes straight to the end point, where both begin and drag are reported.
    EXPECT_TRUE(f.input->InjectDrag({10, 10}, {10, 100}, 1));
    while (f.input->IsInjecting()) f.Frame();
    Log::SetQuiet(false);
    EXPECT_EQ(trace, (Trace{"r.down(1,1)", "r.up(1,1)", "r.click(1,1)", "r.down(10,10)", "r.begin(10,100)",
                            "r.drag(10,100)", "r.up(10,100)", "r.end(10,100)"}));
}

TEST(InputSystem, PointerEventsAtNonFinitePositionsAreDroppedWithAWarning) {
    InputFixture f;
    Trace logged;
    Log::SetQuiet(true);
    // The sink still hears messages while the log is quiet, which lets the test count warnings
    // without printing them.
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) logged.emplace_back(m);
    });
    f.input->PushPointerDown({std::nanf(""), 3});
    f.Frame();
    // The sink holds a reference to the local trace, so it has to be removed before that trace
    // goes out of scope.
    Log::SetSink({});
    Log::SetQuiet(false);
    EXPECT_FALSE(f.input->IsPointerHeld());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("pointer down"), std::string::npos);
}

TEST(InputSystem, PressOnALetterboxBarIsIgnoredButAGestureMayLeaveTheCanvas) {
    InputFixture f;
    Trace trace;
    RecordingReceiver r("r", trace);
    f.input->AddReceiver(r, 0);
    // x = -40 lies left of the canvas, so neither this press nor its release reaches the receiver.
    f.input->PushPointerDown({-40, 500});
    f.input->PushPointerUp({-40, 500});
    // The far corner of the canvas still counts as inside. The gesture that starts here is then
    // followed beyond the edge.
    f.input->PushPointerDown({1080, 1920});
    f.input->PushPointerMove({1200, 1920});
    // The release is at a new position, so a last drag to (1200,2000) is reported before the up.
    // All five events are handled in one frame, in the order they were pushed.
    f.input->PushPointerUp({1200, 2000});
    f.Frame();
    EXPECT_EQ(trace, (Trace{"r.down(1080,1920)", "r.begin(1200,1920)", "r.drag(1200,1920)",
                            "r.drag(1200,2000)", "r.up(1200,2000)", "r.end(1200,2000)"}));
}

TEST(InputSystem, BackKeyRaisesTheEventAndTheFrameFlagForOneFrame) {
    InputFixture f;
    int heard = 0;
    bool flagWhileDelivered = false;
    f.engine->events().Register<BackKeyPressed>([&](const BackKeyPressed&) {
        ++heard;
        // Read inside the listener to show that the flag is set before the event goes out, so both
        // ways of asking agree.
        flagWhileDelivered = f.input->IsBackPressedThisFrame();
    });
    f.input->PushBack();
    EXPECT_EQ(heard, 0);  // queued until the frame handles it
    f.Frame();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(flagWhileDelivered);
    EXPECT_TRUE(f.input->IsBackPressedThisFrame());
    f.Frame();
    EXPECT_FALSE(f.input->IsBackPressedThisFrame());
    EXPECT_EQ(heard, 1);
}

// Hears the application hooks, as a game behaviour would.
class AppHooks : public Behaviour {
public:
    // Must be set before a hook can run, since the hooks write through it without a check.
    Trace* trace = nullptr;
    void OnApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { trace->push_back("quit"); }
};

// Adds the hook component to a scene object and runs one frame, so the tests start with a scene
// that has already been stepped and a trace that is still empty.
struct HookFixture : InputFixture {
    Trace trace;
    HookFixture() {
        GameObject* o = engine->scene().CreateObject("hooks");
        o->AddComponent<AppHooks>()->trace = &trace;
        Frame();
    }
};

TEST(InputSystem, FocusChangesReachBehavioursOnceEach) {
    HookFixture f;
    f.input->PushFocus(false);
    f.input->PushFocus(false);  // window systems repeat themselves
    f.Frame();
    EXPECT_FALSE(f.input->HasFocus());
    f.input->PushFocus(true);
    f.Frame();
    // This repeat comes in a later frame than the first, unlike the doubled loss above. Both kinds
    // of repeat are swallowed, since only a change of focus is passed on.
    f.input->PushFocus(true);
    f.Frame();
    EXPECT_EQ(f.trace, (Trace{"pause", "resume"}));
    EXPECT_TRUE(f.input->HasFocus());
}

TEST(InputSystem, FocusLossEndsAHeldDragWithoutClick) {
    HookFixture f;
    Trace events;
    RecordingReceiver r("r", events);
    f.input->AddReceiver(r, 0);
    f.input->PushPointerDown({100, 100});
    f.input->PushPointerMove({100, 300});
    f.Frame();
    // Losing focus works as a release at the last known position, (100,300): the receiver gets up
    // and end, and the up flag is set for that frame.
    f.input->PushFocus(false);
    f.Frame();
    EXPECT_FALSE(f.input->IsPointerHeld());
    EXPECT_TRUE(f.input->IsPointerUpThisFrame());
    f.input->PushPointerUp({100, 300});  // the late release of the lost gesture changes nothing
    f.Frame();
    EXPECT_EQ(events, (Trace{"r.down(100,100)", "r.begin(100,300)", "r.drag(100,300)", "r.up(100,300)",
                             "r.end(100,300)"}));
    EXPECT_EQ(f.trace, (Trace{"pause"}));
}

TEST(InputSystem, QuitSendsTheHookOnceAndStopsTheLoop) {
    HookFixture f;
    f.input->PushQuit();
    // Both requests are handled in the same frame, yet the hook runs once.
    f.input->PushQuit();
    EXPECT_FALSE(f.engine->quitRequested());
    f.Frame();
    EXPECT_TRUE(f.engine->quitRequested());
    EXPECT_EQ(f.trace, (Trace{"quit"}));
}

TEST(InputSystem, EventsPushedDuringAFrameWaitForTheNext) {
    InputFixture f;
    Trace trace;
    RecordingReceiver r("r", trace);
    r.onEvent = [&](const std::string& e) {
        // Runs while the frame is still working through its events, so this press arrives in the
        // middle of the handling.
        if (e == "click") f.input->PushPointerDown({7, 7});
    };
    f.input->AddReceiver(r, 0);
    f.input->PushPointerDown({1, 1});
    f.input->PushPointerUp({1, 1});
    f.Frame();
    // Down and up are both set because the whole tap fell into one frame. Held is false, which
    // shows that the press at (7,7) has not been handled yet.
    EXPECT_TRUE(f.input->IsPointerDownThisFrame());
    EXPECT_TRUE(f.input->IsPointerUpThisFrame());
    EXPECT_FALSE(f.input->IsPointerHeld());
    f.Frame();
    EXPECT_TRUE(f.input->IsPointerHeld());
    EXPECT_EQ(trace.back(), "r.down(7,7)");
}

}  // namespace
}  // namespace ks::test
