/*
 * Checks the small shared widgets: short number text, labels that follow a profile value, the
 * punch button, numbers made of digit images and the fading stat change. Widgets are built from
 * UiFactory parts on the fixture's engine; a test then changes the profile, presses a button or
 * steps frames and reads the widget back. The labels depend on the data manager's change event, so
 * several tests also look at who is still subscribed to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "data/profile/EventManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/common/ExtendButton.h"
#include "ui/common/NumberBySprite.h"
#include "ui/common/ShowValueChangeController.h"
#include "ui/common/Utils.h"

namespace {

// Values are written in full up to 99999 and shortened from 100000 on, with one decimal that is
// cut off, not rounded: 999999 is 999.999 thousand and shows as 999.9k, and 1250000000 shows as
// 1.2b.
TEST(RoundBigNumber, ShowsBigValuesShortAndNeverRoundsUp) {
    const std::pair<int64_t, const char*> cases[] = {
        {99999, "99999"},     {100000, "100.0k"},   {999999, "999.9k"}, {1000000, "1.0m"},
        {2500000, "2.5m"},    {-20, "-20"},         {0, "0"},           {999999999, "999.9m"},
        {1000000000, "1.0b"}, {1250000000, "1.2b"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Utils::RoundBigNumber(value), text) << value;
}

class Displays : public ::testing::Test, public DisplayFixture {
protected:
    // The display sits on the same object as its label, whose "?" stays until something writes to
    // it. Init is left to the caller, since some tests need a display without it.
    DataUserShowValue* MakeDisplay(USER_DATA_SIMPLE type) {
        ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "Canvas", 0);
        ks::Text* label = ks::UiFactory::CreateText(*canvas, "Value", "?", 40);
        auto* display = label->gameObject().AddComponent<DataUserShowValue>();
        display->userDataType = type;
        return display;
    }
    EventManager& events() { return *DataManager::instance->eventManager; }
};

TEST_F(Displays, ADisplayShowsTheValueAndFollowsItsChangesOnly) {
    DataUserShowValue* coins = MakeDisplay(USER_DATA_SIMPLE::COIN);
    const int start = profile().GetBaseItem(USER_DATA_SIMPLE::COIN);
    coins->Init();
    EXPECT_EQ(coins->txtShowValue->text, std::to_string(start));
    // Updates add to the balance, so subtracting the start value lands on exactly 100000, the
    // first number shown in short form.
    profile().UpdateBaseItem(USER_DATA_SIMPLE::COIN, 100000 - start);
    EXPECT_EQ(coins->txtShowValue->text, "100.0k");
    profile().UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, 5);
    EXPECT_EQ(coins->txtShowValue->text, "100.0k");
}

TEST_F(Displays, ADisabledDisplayIsSilentAndCatchesUpWhenEnabledAgain) {
    DataUserShowValue* gems = MakeDisplay(USER_DATA_SIMPLE::DIAMOND);
    gems->Init();
    gems->SetEnabled(false);
    EXPECT_FALSE(gems->IsSubscribed());
    // A marker text: if it survives the update below, the disabled display really wrote nothing.
    gems->txtShowValue->SetText("stale");
    profile().UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, 7);
    EXPECT_EQ(gems->txtShowValue->text, "stale");
    gems->SetEnabled(true);
    EXPECT_EQ(gems->txtShowValue->text, std::to_string(profile().GetBaseItem(USER_DATA_SIMPLE::DIAMOND)));
    EXPECT_TRUE(gems->IsSubscribed());
}

TEST_F(Displays, ANeverInitialisedDisplayStaysSilent) {
    DataUserShowValue* coins = MakeDisplay(USER_DATA_SIMPLE::COIN);
    coins->SetEnabled(false);
    coins->SetEnabled(true);
    profile().UpdateBaseItem(USER_DATA_SIMPLE::COIN, 3);
    // The label is fetched from the object because the display's own txtShowValue cannot be relied
    // on before Init.
    EXPECT_EQ(coins->gameObject().GetComponent<ks::Text>()->text, "?");
    EXPECT_FALSE(events().SendUpdateBaseDataUser.HasListeners());
}

TEST_F(Displays, ADisplayInitialisedTwiceAndDestroyedIsNeverCalledAgain) {
    DataUserShowValue* coins = MakeDisplay(USER_DATA_SIMPLE::COIN);
    int heard = 0;
    ks::GameObject* other = engine.scene().CreateObject("Other");
    // A second listener on the same event proves that the event is still sent after the display is
    // gone. Without it, silence would pass for a clean removal.
    events().SendUpdateBaseDataUser.Add(*other, [&heard](USER_DATA_SIMPLE) { ++heard; });
    coins->Init();
    coins->Init();
    engine.scene().Destroy(&coins->gameObject());
    // Lets a frame pass so that the destruction is carried out before the event is sent.
    Step();
    profile().UpdateBaseItem(USER_DATA_SIMPLE::COIN, 1);
    EXPECT_EQ(heard, 1);
    events().SendUpdateBaseDataUser.Remove(*other);
    // With the other listener removed, one left over here would be a second subscription made by
    // the repeated Init.
    EXPECT_FALSE(events().SendUpdateBaseDataUser.HasListeners());
}

TEST_F(Displays, TwoTapsOnAPunchButtonWhilePausedRunItsActionOnceAfterThePunch) {
    engine.SetTimeScale(0.0f);
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "Canvas", 0);
    ks::Button* button = ks::UiFactory::CreateButton(*canvas, "BtnPunch", "", "Go", {200, 100});
    auto* punch = button->gameObject().AddComponent<ExtendButton>();
    int runs = 0;
    punch->AddListener([&runs] { ++runs; });
    punch->AddListener({});  // no action given: the one set stays
    EXPECT_TRUE(button->Press());
    // The first press locks the button until the punch is over, so the second is refused and
    // cannot queue the action again.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(runs, 0);
    Step(30);  // 0.5 s of real time, none of game time
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(button->IsInteractable());
    // The punch changes the button's scale, which must come back to exactly its resting size.
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
}

TEST_F(Displays, SetInteractionLocksAndFadesThePunchButton) {
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "Canvas", 0);
    ks::Button* button = ks::UiFactory::CreateButton(*canvas, "BtnLocked", "", "Go", {200, 100});
    auto* group = button->gameObject().AddComponent<ks::OpacityGroup>();
    auto* punch = button->gameObject().AddComponent<ExtendButton>();
    punch->SetInteraction(false);
    EXPECT_FALSE(button->Press());
    EXPECT_FLOAT_EQ(group->alpha, 0.7f);
    punch->SetInteraction(true);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

// Digit places (images) then a percent sign, under one canvas.
NumberBySprite* MakeDigits(ks::Engine& engine, int places) {
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "Canvas", 0);
    auto* number = canvas->AddComponent<NumberBySprite>();
    number->listSpriteNumber = NumberBySprite::GetDigitSprites();
    for (int i = 0; i < places; ++i)
        number->listNumber.emplace_back(
            &ks::UiFactory::CreateImage(*canvas, "D" + std::to_string(i), "", {10, 10})->gameObject());
    // The percent sign has to be the last entry: the places before it are filled by position, and
    // the tests expect the sign after all of them.
    number->listNumber.emplace_back(&ks::UiFactory::CreateText(*canvas, "Percent", "%", 20)->gameObject());
    return number;
}

// Turns the places into text that can be compared in one go: "-" for a hidden one, the sprite name
// for an image, and "%" for a visible entry that has no image.
std::vector<std::string> Shown(const NumberBySprite& number) {
    std::vector<std::string> out;
    for (const auto& place : number.listNumber) {
        if (!place->activeSelf()) {
            out.push_back("-");
            continue;
        }
        const auto* image = place->GetComponent<ks::Image>();
        out.push_back(image ? image->sprite : "%");
    }
    return out;
}

TEST_F(Displays, DigitsFillThePlacesFromTheLeftAndThePercentSignWhenAsked) {
    NumberBySprite* number = MakeDigits(engine, 5);
    number->ShowNumber(123, true);
    EXPECT_EQ(Shown(*number), (std::vector<std::string>{"digits/digit_1", "digits/digit_2", "digits/digit_3",
                                                        "-", "-", "%"}));
    number->ShowNumber(9876543, false);  // more digits than places: the leading ones
    EXPECT_EQ(Shown(*number), (std::vector<std::string>{"digits/digit_9", "digits/digit_8", "digits/digit_7",
                                                        "digits/digit_6", "digits/digit_5", "-"}));
}

TEST_F(Displays, AStatChangeFadesOnRealTimeAndASecondOneRestartsAtFullOpacity) {
    engine.SetTimeScale(0.0f);
    ks::GameObject* canvas = ks::UiFactory::CreateCanvas(engine.scene(), "Canvas", 0);
    auto* group = canvas->AddComponent<ks::OpacityGroup>();
    auto* change = canvas->AddComponent<ShowValueChangeController>();
    change->canvasGroup = group;
    change->numberBySpriteIncrease = MakeDigits(engine, 3);
    change->numberBySpriteDecrease = MakeDigits(engine, 3);
    change->numberBySpriteTotal = MakeDigits(engine, 3);
    change->ShowUpValue(true, 0, 15, 135, true);
    EXPECT_TRUE(change->numberBySpriteIncrease->gameObject().activeSelf());
    EXPECT_FALSE(change->numberBySpriteDecrease->gameObject().activeSelf());
    // 45 frames are 0.75 s, so the opacity must lie strictly between full and none. Game time
    // stands still at scale 0, so the fade can only come from real time.
    Step(45);  // the half-second hold, then a quarter second of fading
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    change->ShowUpValue(false, 0, 5, 130, false);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(change->numberBySpriteDecrease->gameObject().activeSelf());
    // 20 frames are about 0.33 s, inside the new half-second hold. Had the old fade gone on, the
    // opacity would already have dropped.
    Step(20);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Step(120);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

}  // namespace
