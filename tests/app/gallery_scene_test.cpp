/*
 * Loads the gallery scene into a test engine and drives it by element name: one tap is carried
 * through to its effect on the status text, one is refused, and a nested element is looked up by
 * its path.
 */
#include <gtest/gtest.h>

#include "app/demo/gallery/UIGallery.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAutomation.h"
#include "platform/ui/UiTestScene.h"

namespace ks {
namespace {

TEST(Automation, DrivesTheGalleryScene) {
    test::UiTestScene s;
    RegisterUIGalleryScene(*s.engine);
    ASSERT_TRUE(s.engine->LoadScene("UIGallery"));
    s.Step(2);
    EXPECT_GT(s.render->BuildDrawList().size(), 100u);
    std::string error;
    ScriptInputResult r = UiAutomation::RunTap(*s.engine, {"BtnSpin"}, true, error);
    // A tap can span frames, so the same call repeats with false after each step while it reports
    // Waiting; after five steps a tap still Waiting fails the check below.
    for (int i = 0; i < 5 && r == ScriptInputResult::Waiting; ++i) {
        s.Step();
        r = UiAutomation::RunTap(*s.engine, {"BtnSpin"}, false, error);
    }
    EXPECT_EQ(r, ScriptInputResult::Done) << error;
    s.Step();
    GameObject* status = UiAutomation::FindElement(*s.engine, "Header/Status");
    ASSERT_NE(status, nullptr);
    EXPECT_NE(status->GetComponent<Text>()->text.find("Spin"), std::string::npos);
    EXPECT_EQ(UiAutomation::RunTap(*s.engine, {"BtnLocked"}, true, error), ScriptInputResult::Failed);
    EXPECT_NE(error.find("not interactable"), std::string::npos) << error;
    EXPECT_TRUE(UiAutomation::IsShown(*s.engine, "Characters/Boss 5"));
}

}  // namespace
}  // namespace ks
