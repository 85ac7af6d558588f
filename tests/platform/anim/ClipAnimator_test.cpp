/*
 * Drives a clip animator through the popup clips of the shared fixture and checks poses, state
 * changes and event calls. Some tests step the whole engine with Run, while others call Sample or
 * Advance on the animator directly. Sample writes a pose and calls no events, whereas playing
 * moves time on, calls the events it passes and then follows the state machine's transitions. Two
 * lists, one of entered states and one of called events, record the order in which things happen.
 */
#include "platform/anim/ClipAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "platform/anim/AlphaTarget.h"
#include "platform/core/GameObject.h"

namespace ks {
namespace {

using Names = std::vector<std::string>;

// Recorders are attached after MakePopup has set the controller, so `entered` begins with the
// first move away from the default state "Idle". The handled names cover the events of all the
// popup clips.
struct ClipAnimatorTest : test::AnimFixture {
    ClipAnimatorTest() {
        animator = MakePopup();
        animator->onStateEnter.Add([this](const std::string& s) { entered.push_back(s); });
        for (const char* f : {"Half", "OnLayerOpenDone", "OnLayerCloseDone", "Beat", "Tick"})
            animator->SetEventHandler(f, [this](const ClipEvent& e) { calls.push_back(e.function); });
    }
    Transform& Content() { return content->transform(); }

    ClipAnimator* animator = nullptr;
    Names entered;
    Names calls;
};

// Times are fractions of the clip's length, not seconds: "close" lasts 0.5 s, so 0.5 means 0.25 s
// in, where the scale has gone from 1 to 0.5. Values outside 0 to 1 are held at the nearer end.
struct SampleCase {
    const char* clip;
    float normalizedTime;
    Vec2 contentScale;
    float contentAlpha;
};

TEST_F(ClipAnimatorTest, SamplesTracksAtNormalisedTimes) {
    const SampleCase cases[] = {
        {"open", 0.0f, {0, 0}, 0.0f},       {"open", 0.25f, {0.25f, 0.25f}, 0.5f},
        {"open", 0.5f, {0.5f, 0.5f}, 1.0f}, {"open", 1.0f, {1, 1}, 1.0f},
        {"open", 3.0f, {1, 1}, 1.0f},       {"close", 0.5f, {0.5f, 0.5f}, 1.0f},
        {"close", -1.0f, {1, 1}, 1.0f},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.normalizedTime));
        // "close" does not key alpha and its cases expect 1, so alpha is reset to keep a case from
        // depending on the one before it.
        content->color.a = 1.0f;
        ASSERT_TRUE(animator->Sample(c.clip, c.normalizedTime));
        EXPECT_NEAR(Content().localScale().x, c.contentScale.x, 1e-5f);
        EXPECT_NEAR(Content().localScale().y, c.contentScale.y, 1e-5f);
        EXPECT_NEAR(content->color.a, c.contentAlpha, 1e-5f);
    }
    EXPECT_FALSE(animator->Sample("missing", 0.5f));
    EXPECT_TRUE(calls.empty()) << "sampling calls no events";
}

// A key's curve shapes the stretch from that key to the next, and at exactly 0.5 the second
// position key already applies. InQuad squares the time: at 0.25 the mix is 0.0625, so red is 1 -
// 0.0625 = 0.9375 while blue and alpha are 0.0625. Alpha rises too because the first colour has
// alpha 0.
TEST_F(ClipAnimatorTest, SteppedLinearAndEasedKeys) {
    struct Case {
        float t;
        Vec2 position;
        Color color;
    };
    // Stepped holds (0, 0) until 0.5; then a straight line; the colour goes red -> blue along InQuad.
    const Case cases[] = {{0.25f, {0, 0}, {0.9375f, 0, 0.0625f, 0.0625f}},
                          {0.5f, {4, 2}, {0.75f, 0, 0.25f, 0.25f}},
                          {0.75f, {6, 3}, {0.4375f, 0, 0.5625f, 0.5625f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        animator->Sample("curves", c.t);
        EXPECT_NEAR(animator->transform().localPosition().x, c.position.x, 1e-5f);
        EXPECT_NEAR(animator->transform().localPosition().y, c.position.y, 1e-5f);
        EXPECT_NEAR(content->color.r, c.color.r, 1e-5f);
        EXPECT_NEAR(content->color.b, c.color.b, 1e-5f);
        EXPECT_NEAR(content->color.a, c.color.a, 1e-5f);
    }
}

TEST_F(ClipAnimatorTest, TriggersAndClipEndsMoveThroughStates) {
    int openBehaviour = 0;
    animator->AddStateBehaviour("Open", [&] { ++openBehaviour; });
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetTrigger("OpenPopup");
    EXPECT_EQ(animator->GetCurrentStateName(), "Open") << "a trigger is taken at once";
    EXPECT_EQ(Content().localScale(), Vec2(0, 0)) << "entering writes the clip's first pose";
    EXPECT_FALSE(animator->IsTriggerSet("OpenPopup"));

    animator->SetTrigger("ClosePopup");  // no way out of Open by it: it waits
    // Sixteen frames of 0.0625 s make exactly the 1 s of "open". The step is a power of two, so
    // the sums carry no rounding error and poses can be compared for equality.
    Run(16, 0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Shown");
    EXPECT_EQ(Content().localScale(), Vec2(1, 1));
    Run(2, 0.0625f);  // the waiting trigger is taken once a state accepts it
    EXPECT_EQ(animator->GetCurrentStateName(), "Close");
    // Both frames count for "Close": 2 x 0.0625 s at double speed is 0.25 s of its 0.5 s clip, so
    // the scale is half. The waiting trigger must therefore be taken before the first frame's time
    // is spent.
    EXPECT_EQ(Content().localScale(), Vec2(0.5f, 0.5f)) << "the close state runs at twice the speed";
    Run(2, 0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_EQ(entered, (Names{"Open", "Shown", "Close", "Idle"}));
    EXPECT_EQ(openBehaviour, 1);
    EXPECT_EQ(calls, (Names{"Half", "OnLayerOpenDone", "OnLayerCloseDone"}));
}

TEST_F(ClipAnimatorTest, ResetTriggerAndUnknownNamesChangeNothing) {
    animator->Play("Shown");
    // No transition uses this misspelt trigger, so setting and resetting it must leave "Shown" as
    // it is.
    animator->SetTrigger("OpenPopupp");
    animator->ResetTrigger("OpenPopupp");
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_FALSE(animator->PlayClip("nothing"));
    Run(8, 0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Shown");
    EXPECT_TRUE(Logged("no state named 'Nowhere'"));
}

TEST_F(ClipAnimatorTest, AStateThatTriggersItselfDoesNotRecurseWithoutEnd) {
    // Entering "Open" sets the trigger that leads into "Open" from any state. Triggers are
    // normally taken at once, so without a limit this would call itself until the stack ran out.
    animator->AddStateBehaviour("Open", [this] { animator->SetTrigger("OpenPopup"); });
    animator->SetTrigger("OpenPopup");
    Run(2, 0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_TRUE(animator->IsTriggerSet("OpenPopup")) << "the last one waits for the next step";
}

TEST_F(ClipAnimatorTest, EventsFireOncePerPassWhateverTheStep) {
    for (int steps : {40, 10, 5, 2, 1}) {
        SCOPED_TRACE(steps);
        calls.clear();
        animator->Play("Spin");
        // The same 2.5 s are cut into steps from 0.0625 s up to a single one spanning two full
        // passes. With ten steps, one lands exactly on the event at 0.25 s, which must be neither
        // missed nor called twice. The object ends half a pass in, at 45 degrees.
        for (int i = 0; i < steps; ++i) animator->Advance(2.5f / static_cast<float>(steps));
        // Passes start at 0, 1 and 2 s; 2.5 s reaches into the third.
        EXPECT_EQ(calls, (Names{"Beat", "Tick", "Beat", "Tick", "Beat", "Tick"}));
        EXPECT_NEAR(animator->transform().localRotation(), 45.0f, 1e-3f);
    }
    calls.clear();
    animator->PlayClip("open");
    animator->Advance(5.0f);
    animator->Advance(5.0f);
    EXPECT_EQ(calls, (Names{"Half", "OnLayerOpenDone"})) << "a one-shot's events fire once";
}

TEST_F(ClipAnimatorTest, EventArgumentsReachTheirHandler) {
    std::string argument;
    animator->SetEventHandler("Half", [&](const ClipEvent& e) { argument = e.argument; });
    animator->Play("Open", 0.4f);
    // Play starts at 0.4 of a 1 s clip, so this step goes from 0.4 to 0.6 and crosses the event at
    // 0.5.
    animator->Advance(0.2f);
    EXPECT_EQ(argument, "mid");
}

TEST_F(ClipAnimatorTest, AnEventThatDisablesTheAnimatorStopsIt) {
    // What a popup does: its open-done event switches the animator off; the next showing enables it
    // and triggers the opening again from the start.
    animator->SetEventHandler("OnLayerOpenDone", [this](const ClipEvent&) { animator->SetEnabled(false); });
    animator->SetTrigger("OpenPopup");
    // The 20 frames go past the clip's end. The event at 1 s is called before the end transition
    // is considered, so switching off inside it leaves the state at "Open".
    Run(20, 0.0625f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open") << "its end transition was not taken";
    EXPECT_EQ(Content().localScale(), Vec2(1, 1));
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    animator->SetTrigger("OpenPopup");
    Run(4, 0.0625f);
    EXPECT_EQ(Content().localScale(), Vec2(0.25f, 0.25f));
}

TEST_F(ClipAnimatorTest, KeepStateOnDisableResumes) {
    animator->keepStateOnDisable = true;
    animator->Play("Open", 0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-5f);
}

TEST_F(ClipAnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    ClipAnimator* scaled = engine.scene().CreateObject("Scaled")->AddComponent<ClipAnimator>();
    // This object has no "Content" child for the clip to drive, so just its playing time is
    // compared.
    scaled->SetController(test::LoadPopupClips());
    animator->unscaledTime = true;
    animator->Play("Open");
    scaled->Play("Open");
    engine.SetTimeScale(0.0f);
    Run(8, 0.0625f);
    EXPECT_EQ(animator->GetNormalizedTime(), 0.5f);
    EXPECT_EQ(scaled->GetNormalizedTime(), 0.0f);
    // Eight frames end exactly on the event's time of 0.5 s, and reaching it is enough to call it.
    EXPECT_EQ(calls, (Names{"Half"}));
    engine.SetTimeScale(1.0f);
    Run(8, 0.0625f);
    EXPECT_EQ(scaled->GetNormalizedTime(), 0.5f);
}

TEST_F(ClipAnimatorTest, SpeedScalesPlaybackAndInactiveAnimatorsHold) {
    animator->speed = 2.0f;
    animator->Play("Open");
    Run(4, 0.0625f);
    // Four frames at double speed give 4 x 0.0625 x 2 = 0.5 s of the 1 s clip.
    EXPECT_EQ(animator->GetNormalizedTime(), 0.5f);
    animator->gameObject().SetActive(false);
    Run(4, 0.0625f);
    EXPECT_EQ(animator->GetNormalizedTime(), 0.5f);
}

TEST_F(ClipAnimatorTest, ClipsAddedByNamePlayOutsideTheStateMachine) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "bubble";
    clip->tracks.push_back({"", ClipProperty::Position, {{0, {0, 0}}, {0.5f, {0, 2}}}});
    // No duration is set by hand. The length of 0.5 read back below comes from the last key.
    clip->Finish();
    // The clip is played by the name given here, not by its own name "bubble".
    animator->AddClip(clip, "stringNormalAnim");
    EXPECT_EQ(animator->GetClipLength("stringNormalAnim"), 0.5f);
    ASSERT_TRUE(animator->PlayClip("stringNormalAnim"));
    EXPECT_EQ(animator->GetCurrentStateName(), "");
    Run(4, 0.0625f);
    EXPECT_NEAR(animator->transform().localPosition().y, 1.0f, 1e-5f);
    EXPECT_TRUE(animator->IsPlaying());
    Run(4, 0.0625f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(animator->transform().localPosition().y, 2.0f, 1e-4f);
}

// An opacity group as the interface toolkit would make one.
struct FadeGroup : Component, AlphaTarget {
    float alpha = 1.0f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

TEST_F(ClipAnimatorTest, AlphaGoesToAnAlphaTargetBeforeTheSprite) {
    FadeGroup* group = content->gameObject().AddComponent<FadeGroup>();
    content->color.a = 1.0f;
    // At 0.25 s the clip's alpha is 0.5. It must go to the group alone, because fading the sprite
    // as well would apply the fade twice.
    animator->Sample("open", 0.25f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    EXPECT_EQ(content->color.a, 1.0f);
}

TEST_F(ClipAnimatorTest, MissingTargetsAndHandlersAreLoggedOnceAndSkipped) {
    // The clip looks its target up by path, so renaming the child makes "Content" impossible to
    // find. The rename comes before Play, while the animator is in "Idle", which has no clip.
    content->gameObject().name = "Renamed";
    animator->RemoveEventHandler("Half");
    animator->Play("Open");
    Run(16, 0.0625f);
    Run(16, 0.0625f);
    EXPECT_TRUE(Logged("clip 'open' drives the scale of 'Content', which is missing"));
    EXPECT_TRUE(Logged("clip 'open' calls 'Half', which nothing handles"));
    int lines = 0;
    for (const std::string& line : logged) lines += line.find("'Half'") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // A missing target or handler does not stop the clip, since its last event is still called.
    EXPECT_EQ(calls, (Names{"OnLayerOpenDone"}));
}

}  // namespace
}  // namespace ks
