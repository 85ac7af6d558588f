/*
 * Checks that recorded input survives its JSON form, that a damaged record is refused with a
 * message naming the bad field, and that a replay gives receivers the same calls as the live run.
 * SampleRecord supplies the good record for the round trip, the patch table and the replay test.
 * The last test follows the whole path: input goes into one engine, a recorder turns it into a
 * record, and a replay feeds that record to a second engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/input/InputRecord.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"

namespace ks::test {
namespace {

using Kind = RawInputEvent::Kind;

// The step counts add up to the frame count, 3 + 2 = 5, and the events are in frame order. Frame 2
// has no event, which lets the replay test ask for an empty frame.
InputRecord SampleRecord() {
    InputRecord r;
    r.buildVersion = "7.3";
    // This is 2^64 - 1. A double or a signed 64-bit integer cannot hold it, so a detour through
    // either would show up in the seed check.
    r.seed = 18446744073709551615ull;  // the largest seed survives the trip
    r.options = {{"scene", "GamePlay"}, {"level", 2}};
    r.frames = 5;
    r.steps = {{1.0f / 60.0f, 3}, {0.0213f, 2}};
    r.events = {{0, {Kind::PointerDown, {10.5f, 1900.25f}, false}},
                {1, {Kind::PointerMove, {11.0f, 1899.0f}, false}},
                {1, {Kind::PointerUp, {11.0f, 1899.0f}, false}},
                {3, {Kind::Back, {}, false}},
                {3, {Kind::Focus, {}, true}},
                {4, {Kind::Quit, {}, false}}};
    return r;
}

TEST(InputRecord, EveryKindAndFieldSurvivesTheJsonForm) {
    const InputRecord in = SampleRecord();
    InputRecord out;
    std::string error;
    // Dumping to text and parsing it again puts the number formatting under test too, not just the
    // JSON tree in memory.
    ASSERT_TRUE(InputRecord::FromJson(nlohmann::json::parse(in.ToJson().dump()), out, error)) << error;
    EXPECT_EQ(out.ToJson(), in.ToJson());
    ASSERT_EQ(out.events.size(), in.events.size());
    // Read directly from the struct, because a field that ToJson left out would be missing on both
    // sides of the comparison above.
    EXPECT_EQ(out.events[0].event.position.y, 1900.25f);
    EXPECT_TRUE(out.events[4].event.focused);
    EXPECT_EQ(out.seed, in.seed);
}

TEST(InputRecord, StepsJoinEqualFramesAndAnswerPerFrame) {
    InputRecord r;
    // Only neighbours join: the four steps become the runs 0.01 x 2, 0.02 x 1 and 0.01 x 1. The
    // last 0.01 must start a new run, or the order of frames would be lost.
    for (float s : {0.01f, 0.01f, 0.02f, 0.01f}) r.AddStep(s);
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(r.steps[0].count, 2);
    const float expected[] = {0.01f, 0.01f, 0.02f, 0.01f, 0.5f};  // past the end: the fallback
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(r.GetStep(frame, 0.5f), expected[frame]) << frame;
}

struct BadRecord {
    const char* name;
    // In a merge patch null removes the key, and a list replaces the old list whole instead of
    // being merged into it.
    const char* change;    // JSON merge patch applied to a good record
    const char* expected;  // part of the message
};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadRecords, AreRefusedWithTheField) {
    nlohmann::json j = SampleRecord().ToJson();
    j.merge_patch(nlohmann::json::parse(GetParam().change));
    InputRecord out;
    std::string error;
    EXPECT_FALSE(InputRecord::FromJson(j, out, error));
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Since a patched list replaces the sample's list, index 0 in a message is the patch's own first
// entry. In OutOfOrder frame 2 follows frame 4, so the second entry, events[1], gets the blame.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRecords,
    ::testing::Values(
        BadRecord{"OtherFormat", R"({"format": 99})", "\"format\""},
        BadRecord{"NoVersion", R"({"build_version": null})", "\"build_version\""},
        BadRecord{"NegativeSeed", R"({"seed": -4})", "\"seed\""},
        BadRecord{"OptionsNotObject", R"({"options": [1]})", "\"options\""},
        BadRecord{"FramesText", R"({"frames": "many"})", "\"frames\""},
        BadRecord{"StepNegative", R"({"steps": [{"seconds": -1, "count": 1}]})", "steps[0]"},
        BadRecord{"StepNoCount", R"({"steps": [{"seconds": 0.1}]})", "steps[0]: \"count\""},
        BadRecord{"EventsNotList", R"({"events": {}})", "\"events\""},
        BadRecord{"UnknownKind", R"({"events": [{"frame": 0, "kind": "jump"}]})", "events[0]: \"kind\""},
        BadRecord{"PointerNoY", R"({"events": [{"frame": 0, "kind": "down", "x": 1}]})", "events[0]: \"y\""},
        BadRecord{"FocusNoFlag", R"({"events": [{"frame": 0, "kind": "focus"}]})", "\"focused\""},
        BadRecord{"OutOfOrder", R"({"events": [{"frame": 4, "kind": "back"}, {"frame": 2, "kind": "back"}]})",
                  "events[1]: events must be in frame order"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputReplay, HandsOutEachFramesEventsOnceAndSkipsPassedFrames) {
    InputReplay replay(SampleRecord());
    std::vector<RawInputEvent> out;
    replay.TakeFrame(1, out);  // frame 0 was never asked for: its down is skipped
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::PointerMove);
    EXPECT_EQ(out[1].kind, Kind::PointerUp);
    out.clear();
    // Asking for the same frame again yields nothing, as its events were already handed out.
    replay.TakeFrame(1, out);
    EXPECT_TRUE(out.empty());
    replay.TakeFrame(2, out);
    EXPECT_TRUE(out.empty());
    // Jumping from frame 2 to 4 drops the back and focus events of frame 3, leaving the quit.
    replay.TakeFrame(4, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::Quit);
    // Five recorded frames are numbered 0 to 4, so 5 is the first finished one.
    EXPECT_FALSE(replay.IsFinished(4));
    EXPECT_TRUE(replay.IsFinished(5));
}

// A gesture made live and recorded, then played into a fresh engine with live input still pushed
// at it, reaches the receivers exactly as the first time: the live input is ignored.
TEST(InputRecorderAndReplay, ARecordedRunPlaysTheSameGesturesWithoutItsLiveInput) {
    Trace first, second;
    InputRecord made;
    {
        InputFixture f;
        RecordingReceiver r("r", first);
        f.input->AddReceiver(r, 0);
        InputRecorder recorder(InputRecord{});
        f.input->SetRecorder(&recorder);
        f.input->InjectTap({100, 200});
        f.Frame();
        f.Frame();
        // A drag with 3 moves needs five frames: down, three moves, up. After the tap's two frames
        // it fills frames 2 to 6.
        f.input->InjectDrag({100, 300}, {400, 300}, 3);
        f.input->PushBack();
        // Two frames have already run, so i == 5 is frame 7 of the record, the one whose long step
        // is checked below. The total is 2 + 8 = 10 frames.
        for (int i = 0; i < 8; ++i) f.Frame(i == 5 ? 0.05f : InputFixture::kFrame);
        f.input->SetRecorder(nullptr);
        made = recorder.record();
    }
    EXPECT_EQ(made.frames, 10);
    EXPECT_EQ(made.GetStep(7, 0.0f), 0.05f);
    {
        InputFixture f;
        RecordingReceiver r("r", second);
        f.input->AddReceiver(r, 0);
        InputReplay replay(made);
        f.input->SetReplay(&replay);
        // If this live input got through, the second trace would hold calls at (900,900) or
        // (800,800) and differ from the first.
        f.input->InjectTap({900, 900});
        f.input->PushPointerDown({800, 800});
        // Step lengths come from the record as well, so the long frame 7 is repeated at the same
        // place.
        for (int frame = 0; !replay.IsFinished(frame); ++frame)
            f.Frame(replay.GetStep(frame, InputFixture::kFrame));
    }
    // Two empty traces would also be equal, so the first must hold something.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace ks::test
