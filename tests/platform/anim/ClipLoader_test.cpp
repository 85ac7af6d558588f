/*
 * Feeds JSON to the clip loader and checks what comes back: either a finished controller or an
 * error that says where the trouble is. Good input is checked for defaults and for key order, bad
 * input for the file name and the path of the field at fault. The last test goes through an
 * animator, to show that a failed load leaves its existing clips and states usable.
 */
#include "platform/anim/ClipLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "AnimFixture.h"
#include "platform/core/GameObject.h"

namespace ks {
namespace {

TEST(ClipLoader, ReadsClipsStatesAndTransitions) {
    auto c = test::LoadPopupClips();
    ASSERT_TRUE(c);
    // The popup JSON names no default state, so the first one listed is used.
    EXPECT_EQ(c->defaultState, "Idle");
    const AnimationClip* open = c->FindClip("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->duration, 1.0f);
    ASSERT_EQ(open->events.size(), 2u);
    EXPECT_EQ(open->events[1].function, "OnLayerOpenDone");
    // The one "curve" field fills two members: "stepped" selects a kind of curve, while a name
    // such as "InQuad" ends up in the key's ease.
    EXPECT_EQ(c->FindClip("curves")->tracks[0].keys[0].curve, ClipCurve::Stepped);
    EXPECT_EQ(c->FindClip("curves")->tracks[1].keys[0].ease, Ease::InQuad);
    EXPECT_EQ(c->FindState("Close")->speed, 2.0f);
    EXPECT_TRUE(c->FindState("Open")->transitions[0].onEnd);
    EXPECT_EQ(c->anyState[0].trigger, "OpenPopup");
}

TEST(ClipLoader, DurationDefaultsToTheLastKeyOrEvent) {
    auto r = ClipLoader::Parse(R"({"clips": {"a": {
        "tracks": [{"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}],
        "events": [{"time": 0.75, "function": "Done"}]}}})",
                               "a.json");
    ASSERT_TRUE(r.Ok()) << r.error;
    const AnimationClip* a = r.controller->FindClip("a");
    // The keys end at 0.5 and the event lies at 0.75, so the later of the two sets the duration.
    EXPECT_EQ(a->duration, 0.75f);
    EXPECT_EQ(a->tracks[0].keys[0].time, 0.2f) << "keys are put in time order";
    // A file with clips and no states is valid, and it leaves the default state empty.
    EXPECT_TRUE(r.controller->states.empty());
    EXPECT_EQ(r.controller->defaultState, "");
}

struct BadCase {
    const char* json;
    const char* message;
};

// Each case breaks one thing, and its message gives the path down to the field, with array indices
// counted from zero. Some messages are cut short before the list of accepted values, so that list
// can grow without changes here.
TEST(ClipLoader, ErrorsNameTheFileAndTheField) {
    const BadCase cases[] = {
        {"{", "bad.json: not valid JSON"},
        {"[]", "bad.json: must be an object"},
        {R"({"clips": []})", "bad.json: clips: must be an object"},
        {R"({"clips": {"a": {"tracks": [{"property": "size", "keys": [{"value": 1}]}]}}})",
         "bad.json: clips.a.tracks[0].property: 'size' is not one of"},
        {R"({"clips": {"a": {"tracks": [{"property": "scale", "keys": [{"value": 1}]}]}}})",
         "bad.json: clips.a.tracks[0].keys[0].value: must be an array of 2 numbers"},
        {R"({"clips": {"a": {"tracks": [{"property": "color", "keys": [{"value": "12345"}]}]}}})",
         "bad.json: clips.a.tracks[0].keys[0].value: must be RRGGBB or RRGGBBAA hex"},
        {R"({"clips": {"a": {"tracks": [{"property": "alpha", "keys": []}]}}})",
         "bad.json: clips.a.tracks[0].keys: must hold at least one key"},
        {R"({"clips": {"a": {"tracks": [{"property": "alpha"}]}}})",
         "bad.json: clips.a.tracks[0].keys: is missing"},
        {R"({"clips": {"a": {"tracks": [{"property": "alpha", "keys": [{"time": -1, "value": 0}]}]}}})",
         "bad.json: clips.a.tracks[0].keys[0].time: must not be negative"},
        {R"({"clips": {"a": {"tracks": [{"property": "alpha", "keys": [{"value": 0, "curve": "Wobbly"}]}]}}})",
         "bad.json: clips.a.tracks[0].keys[0].curve: 'Wobbly' is not linear"},
        {R"({"clips": {"a": {"duration": 1, "events": [{"time": 2, "function": "F"}]}}})",
         "bad.json: clips.a.events[0].time: is past the clip's duration"},
        {R"({"clips": {"a": {"events": [{"time": 0}]}}})",
         "bad.json: clips.a.events[0].function: is missing"},
        {R"({"clips": {"a": {"loop": 1}}})", "bad.json: clips.a.loop: must be true or false"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "bad.json: states[0].clip: no clip named 'nope'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "bad.json: states[1].name: a state named 'A' comes"},
        {R"({"states": [{"clip": ""}]})", "bad.json: states[0].name: is missing"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "bad.json: states[0].transitions[0]: needs either a trigger or \"onEnd\": true"},
        {R"({"states": [{"name": "A", "transitions": [{"trigger": "Go", "to": "B"}]}]})",
         "bad.json: states[0].transitions[0].to: no state named 'B'"},
        {R"({"states": [{"name": "A"}], "anyState": [{"onEnd": true, "to": "A"}]})",
         "bad.json: anyState[0].onEnd: is only allowed in a state's transitions"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "bad.json: defaultState: no state named 'B'"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "bad.json: states[0].speed: must not be negative"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        ClipLoadResult r = ClipLoader::Parse(c.json, "bad.json");
        EXPECT_FALSE(r.Ok());
        // With a start position of 0, rfind can match nowhere but at the beginning, so this tests
        // that the error starts with the message.
        EXPECT_EQ(r.error.rfind(c.message, 0), 0u) << r.error;
    }
}

// A file of many states, each passing on to the next; the last one's transition leads nowhere.
TEST(ClipLoader, ManyStatesAreCheckedAndAnUnknownTargetNamed) {
    std::string text = R"({"states": [)";
    // Each state's target comes later in the text, so targets can be checked only once all the
    // names are known. The count makes a slow check show: searching the list from the start for
    // each target would take about 50000 x 50000 / 2 = 1.25 billion comparisons.
    const int kStates = 50000;
    for (int i = 0; i < kStates; ++i) {
        const std::string to = i + 1 < kStates ? "s" + std::to_string(i + 1) : "nowhere";
        // A comma goes before every state but the first, which keeps the array valid JSON. The
        // "]}" that closes it is added in the Parse call.
        text += (i ? "," : "") + std::string(R"({"name": "s)") + std::to_string(i) +
                R"(", "transitions": [{"trigger": "Next", "to": ")" + to + "\"}]}";
    }
    ClipLoadResult r = ClipLoader::Parse(text + "]}", "many.json");
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.error, "many.json: states[49999].transitions[0].to: no state named 'nowhere'");
}

TEST(ClipLoader, AMissingFileIsAnError) {
    ClipLoadResult r = ClipLoader::LoadFile("/nonexistent/popup.json");
    EXPECT_FALSE(r.Ok());
    // A file that cannot be opened is reported through the result like a parse error, with the
    // path as given in front.
    EXPECT_EQ(r.error, "/nonexistent/popup.json: cannot open the file");
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the test that needs an engine
// gets its own suite here.
struct ClipLoaderAnimatorTest : test::AnimFixture {};

TEST_F(ClipLoaderAnimatorTest, ABrokenFileKeepsTheAnimatorsClipsAndIsLogged) {
    ClipAnimator* animator = MakePopup();
    EXPECT_FALSE(animator->LoadController("/nonexistent/popup.json"));
    // The animator puts its object's name before the loader's error, which tells the reader of the
    // log which object asked for the file.
    EXPECT_TRUE(Logged("clip animator on 'Popup': /nonexistent/popup.json: cannot open the file"));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Being able to enter "Open" proves that the controller set by MakePopup is still in place
    // after the failed load.
    EXPECT_TRUE(animator->Play("Open"));
}

}  // namespace
}  // namespace ks
