/*
 * Checks how raw pointer events become presses, drags and clicks, and which receiver gets them.
 * Gestures are written as short scripts of events and frame ends, which Play() feeds to the input
 * system, and the resulting callbacks are compared with an expected trace. The table covers a
 * single receiver, while the routing tests cover priorities, refusals and receivers removed during
 * a gesture.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace ks::test {
namespace {

// One step of a gesture script: a raw event (pushed), or the end of a frame lasting `seconds`.
struct Op {
    char kind;  // 'D' down, 'M' move, 'U' up, 'F' end of frame
    float x = 0, y = 0;
    float seconds = InputFixture::kFrame;
};
Op D(float x, float y) {
    return {'D', x, y};
}
Op M(float x, float y) {
    return {'M', x, y};
}
Op U(float x, float y) {
    return {'U', x, y};
}
// The position stays at zero because Play() reads only the duration for this kind.
Op F(float seconds = InputFixture::kFrame) {
    return {'F', 0, 0, seconds};
}

// Pushes events as they come and steps the engine at each frame end, so events between two F()
// entries are handled in the same frame.
void Play(InputFixture& f, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        switch (op.kind) {
            case 'D':
                f.input->PushPointerDown({op.x, op.y});
                break;
            case 'M':
                f.input->PushPointerMove({op.x, op.y});
                break;
            case 'U':
                f.input->PushPointerUp({op.x, op.y});
                break;
            default:
                f.Frame(op.seconds);
        }
    }
    // A closing frame handles the events pushed after the last F(), so scripts need not end with
    // one.
    f.Frame();
}

struct GestureCase {
    const char* name;
    std::vector<Op> ops;
    Trace expected;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureTable : public ::testing::TestWithParam<GestureCase> {};

// The default drag threshold is 24 logical pixels and a click must end within 1 s of the press.
TEST_P(GestureTable, RecognisesTheGesture) {
    InputFixture f;
    Trace trace;
    // Takes presses anywhere, so position never decides the outcome in this table.
    RecordingReceiver r("r", trace);
    f.input->AddReceiver(r, 0);
    Play(f, GetParam().ops);
    EXPECT_EQ(trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Input, GestureTable,
    ::testing::Values(GestureCase{"TapInOneFrame",
                                  {D(100, 100), U(100, 100)},
                                  {"r.down(100,100)", "r.up(100,100)", "r.click(100,100)"}},
                      GestureCase{"TapOverTwoFrames",
                                  {D(100, 100), F(), U(100, 100)},
                                  {"r.down(100,100)", "r.up(100,100)", "r.click(100,100)"}},
                      GestureCase{"WobbleInsideThresholdIsAClick",
                                  {D(100, 100), F(), M(120, 110), F(), U(118, 112)},
                                  {"r.down(100,100)", "r.up(118,112)", "r.click(118,112)"}},
                      GestureCase{"JustAtThresholdIsStillAClick",
                                  {D(100, 100), F(), M(124, 100), U(124, 100)},
                                  {"r.down(100,100)", "r.up(124,100)", "r.click(124,100)"}},
                      GestureCase{"PastThresholdIsADragWithoutClick",
                                  {D(100, 100), F(), M(100, 125), F(), M(100, 200), F(), U(100, 200)},
                                  {"r.down(100,100)", "r.begin(100,125)", "r.drag(100,125)",
                                   "r.drag(100,200)", "r.up(100,200)", "r.end(100,200)"}},
                      GestureCase{"ReleaseFarAwayWithoutMoveStillDrags",
                                  {D(100, 100), F(), U(400, 100)},
                                  {"r.down(100,100)", "r.begin(400,100)", "r.drag(400,100)", "r.up(400,100)",
                                   "r.end(400,100)"}},
                      GestureCase{"DragBackToStartIsNoClick",
                                  {D(100, 100), M(200, 100), M(100, 100), U(100, 100)},
                                  {"r.down(100,100)", "r.begin(200,100)", "r.drag(200,100)",
                                   "r.drag(100,100)", "r.up(100,100)", "r.end(100,100)"}},
                      GestureCase{"ReleaseAfterLongPressIsNoClick",
                                  {D(100, 100), F(0.1f), F(0.1f), F(0.1f), F(0.1f), F(0.1f), F(0.1f), F(0.1f),
                                   F(0.1f), F(0.1f), F(0.1f), F(0.1f), U(100, 100)},
                                  {"r.down(100,100)", "r.up(100,100)"}},
                      GestureCase{
                          "MovesAndUpWithoutPressAreIgnored", {M(10, 10), F(), U(10, 10), M(50, 50)}, {}},
                      GestureCase{"SecondPressEndsTheFirstWithoutClick",
                                  {D(100, 100), F(), D(300, 300), U(300, 300)},
                                  {"r.down(100,100)", "r.up(100,100)", "r.down(300,300)", "r.up(300,300)",
                                   "r.click(300,300)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two receivers as the game has them: the interface over the top of the screen, the world everywhere.
struct Layers : InputFixture {
    // Declared before the receivers because they bind a reference to it when they are constructed.
    Trace trace;
    // Covers y from 0 to 300; presses further down are refused and fall through to the world.
    RecordingReceiver ui{"ui", trace, {0, 0}, {1080, 300}};
    RecordingReceiver world{"world", trace};
    Layers() {
        // The world is added first, yet the interface is asked first because of its higher
        // priority.
        input->AddReceiver(world, 0);
        input->AddReceiver(ui, 10);
    }
};

TEST(InputRouting, HigherPriorityTakesThePressAndKeepsTheWholeGesture) {
    Layers f;
    // The pointer leaves the interface at y = 900, but the receiver that took the press keeps the
    // gesture. The release at a new position yields one more drag before up and end.
    Play(f, {D(500, 100), F(), M(500, 900), F(), U(500, 1500)});
    EXPECT_EQ(f.trace, (Trace{"ui.down(500,100)", "ui.begin(500,900)", "ui.drag(500,900)",
                              "ui.drag(500,1500)", "ui.up(500,1500)", "ui.end(500,1500)"}));
}

TEST(InputRouting, ADecliningReceiverLetsTheNextOneTakeIt) {
    Layers f;
    // The press at y = 1000 is outside the interface, so the world takes it and keeps it even when
    // the pointer moves into the interface.
    Play(f, {D(500, 1000), F(), M(500, 100), U(500, 100)});
    EXPECT_EQ(f.trace, (Trace{"world.down(500,1000)", "world.begin(500,100)", "world.drag(500,100)",
                              "world.up(500,100)", "world.end(500,100)"}));
}

TEST(InputRouting, PriorityNotRegistrationOrderDecides) {
    InputFixture f;
    Trace trace;
    // The third receiver exists from the start but takes no part until it is added further down.
    RecordingReceiver low("low", trace), high("high", trace), later("later", trace);
    f.input->AddReceiver(high, 5);
    f.input->AddReceiver(low, 1);
    Play(f, {D(1, 1), U(1, 1)});
    EXPECT_EQ(trace, (Trace{"high.down(1,1)", "high.up(1,1)", "high.click(1,1)"}));

    // Among equal priorities the one added last (drawn on top) comes first.
    trace.clear();
    f.input->AddReceiver(later, 5);
    Play(f, {D(2, 2), U(2, 2)});
    EXPECT_EQ(trace, (Trace{"later.down(2,2)", "later.up(2,2)", "later.click(2,2)"}));
}

TEST(InputRouting, NobodyAcceptingStillTracksThePointer) {
    InputFixture f;
    Trace trace;
    RecordingReceiver ui("ui", trace, {0, 0}, {10, 10});
    f.input->AddReceiver(ui, 1);
    f.input->PushPointerDown({500, 500});
    f.Frame();
    // The pointer's state is tracked even though no receiver took the press and the capture is
    // null.
    EXPECT_TRUE(f.input->IsPointerHeld());
    EXPECT_TRUE(f.input->IsPointerDownThisFrame());
    EXPECT_EQ(f.input->router().GetCapture(), nullptr);
    f.input->PushPointerMove({5, 5});  // moving onto a receiver does not hand it the gesture
    f.input->PushPointerUp({5, 5});
    f.Frame();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(f.input->GetPointerPosition(), Vec2(5, 5));
}

TEST(InputRouting, ReceiverRemovedMidGestureHearsNothingMore) {
    Layers f;
    RecordingReceiver popup("popup", f.trace, {0, 0}, {1080, 300});
    PointerRouter::ReceiverId id = f.input->AddReceiver(popup, 20);
    // Removes the receiver from within its own callback, in the middle of the router's delivery.
    popup.onEvent = [&](const std::string& e) {
        if (e == "begin") f.input->RemoveReceiver(id);  // the popup closed itself
    };
    // The move to (10, 200) would normally give begin and then drag, but the removal cuts it off
    // after begin. The later press at (10, 900) shows that the router is ready for a new gesture
    // and hands it to the world.
    Play(f, {D(10, 10), F(), M(10, 200), F(), U(10, 250), D(10, 900), U(10, 900)});
    EXPECT_EQ(f.trace, (Trace{"popup.down(10,10)", "popup.begin(10,200)", "world.down(10,900)",
                              "world.up(10,900)", "world.click(10,900)"}));
}

TEST(InputRouting, HitTestMayRemoveOtherReceivers) {
    InputFixture f;
    Trace trace;
    RecordingReceiver world("world", trace);
    PointerRouter::ReceiverId worldId = f.input->AddReceiver(world, 0);
    struct Closer : PointerReceiver {
        std::function<void()> fn;
        // Asked first because of its priority of 1, it removes the world receiver and then refuses
        // the press.
        bool AcceptsPointer(Vec2) override {
            fn();
            return false;
        }
    } closer;
    closer.fn = [&] { f.input->RemoveReceiver(worldId); };
    f.input->AddReceiver(closer, 1);
    Play(f, {D(1, 1), U(1, 1)});
    // The router must not offer the press to a receiver that was removed while it was still
    // looking for a taker.
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace ks::test
