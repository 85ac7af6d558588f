/*
 * Drives UiAutomation's tap and wait commands against a small screen and checks both the result
 * code and the error text. Each command is called once as a start and then again once per frame
 * while it answers Waiting, so the tests step the engine between calls. Taps that work must click
 * the button exactly once, and refused ones must name the reason and leave the click count at 0.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiInputReceiver.h"

namespace ks {
namespace {

// A screen with a button, and a popup layer that may cover it.
struct Screen {
    // Must stay the first member: the objects below are built from its scene in order of
    // declaration, each using ones above it.
    test::UiTestScene s;
    GameObject* lobby = UiFactory::CreateCanvas(s.scene(), "Lobby", 0);
    GameObject* panel = UiFactory::CreateElement(*lobby, "Panel", {1080, 1920});
    Button* play = UiFactory::CreateButton(*panel, "BtnPlay", "", "Play", {300, 120});
    // Order 60 puts the popup above the lobby. Its 800 x 600 frame in the middle of the screen
    // covers the 300 x 120 button once the popup is shown.
    GameObject* popup = UiFactory::CreateCanvas(s.scene(), "Popup", 60);
    GameObject* frame = s.Block(*popup, "Frame", {540, 960}, {800, 600});
    int clicks = 0;
    Screen() {
        popup->SetActive(false);
        // The listener keeps a pointer to this Screen, so the object must not be copied or moved.
        play->onClick.AddListener([this] { ++clicks; });
    }
    // Runs a script line to its end, as the runner would.
    ScriptInputResult Tap(const std::string& name, std::string& error) {
        // The flag is true for the first call of a line and false for the repeats.
        ScriptInputResult r = UiAutomation::RunTap(*s.engine, {name}, true, error);
        // At most 10 frames, so a tap that never finishes comes back as Waiting and fails the
        // caller's check instead of hanging.
        for (int i = 0; i < 10 && r == ScriptInputResult::Waiting; ++i) {
            s.Step();
            r = UiAutomation::RunTap(*s.engine, {name}, false, error);
        }
        return r;
    }
};

TEST(Automation, TapsAShownButtonThroughTheRealInputPath) {
    // A bare name, a full path, the tail of a path, and the button's label child, whose tap must
    // still reach the button.
    for (const char* name : {"BtnPlay", "Lobby/Panel/BtnPlay", "Panel/BtnPlay", "BtnPlay/Label"}) {
        SCOPED_TRACE(name);
        Screen sc;
        std::string error;
        EXPECT_EQ(sc.Tap(name, error), ScriptInputResult::Done) << error;
        // Runs one more frame before counting, so that input still queued when the command ended
        // is handled.
        sc.s.Step();
        EXPECT_EQ(sc.clicks, 1);
    }
}

TEST(Automation, RefusesTapsAPlayerCouldNotMake) {
    struct Case {
        const char* what;
        const char* target;
        // A plain function pointer: the lambdas capture nothing and do all their work through the
        // Screen they are given.
        void (*change)(Screen&);
        const char* message;  // a part of the error
    };
    const Case cases[] = {
        {"unknown", "BtnNope", [](Screen&) {}, "no UI element named 'BtnNope'"},
        {"hidden object", "BtnPlay", [](Screen& s) { s.play->gameObject().SetActive(false); },
         "is hidden (switched off)"},
        {"hidden parent", "BtnPlay", [](Screen& s) { s.panel->SetActive(false); },
         "'Lobby/Panel', which is switched off"},
        {"canvas off", "BtnPlay", [](Screen& s) { s.lobby->GetComponent<Canvas>()->SetEnabled(false); },
         "its canvas is not shown"},
        {"faded out", "BtnPlay", [](Screen& s) { s.panel->AddComponent<OpacityGroup>()->alpha = 0; },
         "faded out"},
        {"covered", "BtnPlay", [](Screen& s) { s.popup->SetActive(true); }, "is covered by 'Popup/Frame'"},
        {"not interactable", "BtnPlay", [](Screen& s) { s.play->interactable = false; },
         "is not interactable"},
        {"group locked", "BtnPlay",
         [](Screen& s) { s.panel->AddComponent<OpacityGroup>()->interactable = false; },
         "is not interactable"},
        {"receiver off", "BtnPlay",
         [](Screen& s) { s.lobby->GetComponent<UiInputReceiver>()->SetEnabled(false); }, "takes no input"},
        {"off screen", "BtnPlay",
         [](Screen& s) {
             // A shift of 2000 is more than the 1080 width, so the button ends up wholly past the
             // right edge.
             RectTransform::Of(s.play->gameObject())->anchoredPosition = {2000, 0};
         },
         "off the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen sc;
        c.change(sc);
        std::string error;
        EXPECT_EQ(sc.Tap(c.target, error), ScriptInputResult::Failed);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Extra frames give a press that was queued in spite of the error time to show up as a
        // click.
        sc.s.Step(3);
        EXPECT_EQ(sc.clicks, 0);
    }
}

TEST(Automation, WaitsUntilShownOrGivesUpWithTheReason) {
    Screen sc;
    // Lives in the caller because it has to last from the starting call to the repeats; the second
    // wait below starts over with the same variable.
    double deadline = 0;
    std::string error;
    const std::vector<std::string> args{"Frame", "1"};
    EXPECT_EQ(UiAutomation::RunWaitShown(*sc.s.engine, args, true, deadline, error),
              ScriptInputResult::Waiting);
    // 10 frames are 1/6 s, short enough for the wait to be still running when the popup appears.
    sc.s.Step(10);
    sc.popup->SetActive(true);
    EXPECT_EQ(UiAutomation::RunWaitShown(*sc.s.engine, args, false, deadline, error),
              ScriptInputResult::Done);
    sc.popup->SetActive(false);
    ScriptInputResult r = UiAutomation::RunWaitShown(*sc.s.engine, args, true, deadline, error);
    // 120 frames are 2 s of engine time. A wait that never gave up would leave the loop as Waiting
    // and fail the check below.
    for (int i = 0; i < 120 && r == ScriptInputResult::Waiting; ++i) {
        sc.s.Step();
        r = UiAutomation::RunWaitShown(*sc.s.engine, args, false, deadline, error);
    }
    EXPECT_EQ(r, ScriptInputResult::Failed);
    // The script said just "Frame", but the error gives the full path.
    EXPECT_NE(error.find("'Popup/Frame' is hidden"), std::string::npos) << error;
    // A time that is not a number fails on the starting call, without any waiting.
    EXPECT_EQ(UiAutomation::RunWaitShown(*sc.s.engine, {"Frame", "soon"}, true, deadline, error),
              ScriptInputResult::Failed);
}

}  // namespace
}  // namespace ks
