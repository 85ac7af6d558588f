/*
 * Tests the tween system in three layers: easing curves as plain functions, TweenManager stepped
 * by hand, and TransformTweens moving objects inside an engine. Tweens are made through the
 * manager, set up by chained calls, and advanced when Update gets a scaled and an unscaled time
 * step or, in the engine tests, when the engine steps. Values are read between steps, so the step
 * lengths are chosen to land on times where the result is known.
 */
#include "platform/anim/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace ks {
namespace {

// A float driven by tweens of a manager stepped by hand.
class TweenTest : public testing::Test {
protected:
    // The tween reaches value through these two functions instead of holding a start of its own
    // from the outset, so a test can change value before the tween begins.
    std::shared_ptr<ValueTween<float>> ToValue(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                duration);
    }
    TweenManager tweens;
    float value = 0.0f;
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, which works as long as the values run without gaps from Linear to
    // InOutBounce; a curve added outside that range is not tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, -3.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 7.0f), 1.0f) << e;
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);   // pulls back before going
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, DelayThenEasedValueThenCompletionOnce) {
    int completes = 0;
    value = 2;
    auto t = ToValue(10, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    value = 4;  // the start is read when the delay is over, not when the tween is made
    tweens.Update(0.4f, 0.4f);
    EXPECT_FLOAT_EQ(value, 4);
    tweens.Update(0.35f, 0.35f);  // 0.25 s into the tween
    EXPECT_FLOAT_EQ(value, 5.5f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
    // A finished tween is dropped by the manager, so further updates do not complete it again.
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens.GetActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    int steps = 0;
    auto restart = ToValue(1, 1.0f);
    restart->SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; });
    // One full pass and a quarter of the second: the value has gone back to 0 and risen to 0.25.
    tweens.Update(1.25f, 1.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(steps, 1);
    // A step longer than the two passes left still counts both of them, giving three in total, and
    // stops at the end value.
    tweens.Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(steps, 3);

    value = 0;
    auto yoyo = ToValue(1, 1.0f);
    yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // The yoyo reaches 1 at 1 s and has come back by a quarter after 1.25 s. With two passes it
    // ends where it began.
    tweens.Update(1.25f, 1.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(yoyo->IsComplete());
}

TEST_F(TweenTest, PausedGameMovesOnlyUnscaledTweens) {
    float scaled = 0, unscaled = 0;
    tweens.To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1, 0.5f);
    bool done = false;
    tweens.To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1, 0.5f)
        ->SetUnscaled(true)
        .OnComplete([&] { done = true; });
    for (int i = 0; i < 10; ++i) tweens.Update(0.0f, 0.1f);  // time scale 0: game time stands still
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    EXPECT_TRUE(done);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetAndCanComplete) {
    int a = 0, b = 0;
    float other = 0;
    bool killedCalled = false;
    // A target serves only as an identity to look tweens up by, so the address of a local int will
    // do.
    ToValue(10, 1.0f)->SetTarget(&a).OnKill([&] { killedCalled = true; });
    tweens.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 10, 1.0f)->SetTarget(&b);
    tweens.Update(0.5f, 0.5f);
    float frozen = value;
    EXPECT_TRUE(tweens.IsTweening(&a));
    EXPECT_EQ(tweens.KillByTarget(&a), 1);
    EXPECT_TRUE(killedCalled);
    EXPECT_FALSE(tweens.IsTweening(&a));
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_GT(other, 5);
    EXPECT_EQ(tweens.KillByTarget(&b, true), 1);
    EXPECT_FLOAT_EQ(other, 10);  // completed: jumped to its end
}

TEST_F(TweenTest, SequenceRunsPartsInOrder) {
    std::vector<std::string> order;
    auto seq = tweens.CreateSequence();
    auto first = ToValue(1, 1.0f);
    first->SetEase(Ease::Linear).OnComplete([&] { order.push_back("first"); });
    float joined = 0;
    auto with = tweens.To<float>([&] { return joined; }, [&](const float& v) { joined = v; }, 2, 0.5f);
    with->OnComplete([&] { order.push_back("joined"); });
    auto second = ToValue(3, 1.0f);
    second->SetEase(Ease::Linear).OnStart([&] { order.push_back("second starts"); });
    // The joined part starts together with first. That puts first at 0 to 1, joined at 0 to 0.5,
    // the callback at 1.5 after the interval, and second at 1.5 to 2.5.
    seq->Append(first).Join(with).AppendInterval(0.5f).AppendCallback([&] { order.push_back("callback"); });
    seq->Append(second).OnComplete([&] { order.push_back("sequence"); });
    EXPECT_FLOAT_EQ(seq->GetDuration(), 2.5f);

    tweens.Update(0.5f, 0.5f);
    // The parts were also made by the manager; 0.5 here shows that a part in a sequence is
    // advanced once per update, not twice.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(joined, 2);
    tweens.Update(1.0f, 1.0f);  // 1.5: after the interval, the callback; second starts from 1
    EXPECT_EQ(order, (std::vector<std::string>{"joined", "first", "callback", "second starts"}));
    EXPECT_FLOAT_EQ(value, 1);
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 2);
    tweens.Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(order.back(), "sequence");
    EXPECT_EQ(tweens.GetActiveCount(), 0);
}

TEST_F(TweenTest, LoopingSequenceReplaysItsCallbacks) {
    int calls = 0;
    auto seq = tweens.CreateSequence();
    seq->AppendInterval(1.0f).AppendCallback([&] { ++calls; });
    seq->SetLoops(3);
    // Each pass lasts 1 s with the callback at its end: 2.5 s hold two of them, and 3.5 s the
    // third and last.
    tweens.Update(2.5f, 2.5f);
    EXPECT_EQ(calls, 2);
    tweens.Update(1.0f, 1.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
    int target = 0;
    auto seq = tweens.CreateSequence();
    auto part = ToValue(1, 1.0f);
    part->SetTarget(&target);
    bool after = false;
    seq->Append(part).AppendCallback([&] { after = true; });
    tweens.Update(0.5f, 0.5f);
    float frozen = value;
    tweens.KillByTarget(&target);
    tweens.Update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_TRUE(after);  // the rest of the sequence goes on
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    auto outer = ToValue(1, 0.5f);
    std::shared_ptr<ValueTween<float>> inner;
    outer->OnComplete([&] {
        inner = ToValue(5, 1.0f);
        inner->SetEase(Ease::Linear);
    });
    tweens.Update(0.5f, 0.5f);
    ASSERT_TRUE(inner);
    EXPECT_FLOAT_EQ(value, 1);
    // inner takes its start from value, which outer left at 1, so half way to 5 is 3.
    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 3);
    // The tween kills itself while the manager is in the middle of updating it.
    inner->OnUpdate([&] { inner->Kill(); });
    tweens.Update(0.1f, 0.1f);
    EXPECT_FALSE(inner->IsActive());
}

// Transform tweens on real objects, stepped by the engine with the game paused and running.
class TransformTweenTest : public testing::Test {
protected:
    TransformTweenTest()
        : engine(std::make_unique<ManualClock>(), 7), tweens(engine.AddSystem<TweenManager>()) {}
    // Runs frames of 0.05 s (the engine caps a single frame's length).
    void StepFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame count; without it a quotient a hair under a whole
        // number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) engine.Step(0.05f);
    }
    Engine engine;
    // Refers to the manager added to the engine, so each engine.Step also advances the tweens;
    // engine has to be declared first.
    TweenManager& tweens;
};

TEST_F(TransformTweenTest, MoveScaleRotateJumpAndPunchEndWhereExpected) {
    GameObject* go = engine.scene().CreateObject("coin");
    go->transform().SetPosition({1, 1});
    TransformTweens::Move(tweens, *go, {5, 1}, 1.0f)->SetEase(Ease::Linear);
    TransformTweens::Rotate(tweens, *go, 90, 1.0f);
    StepFor(0.5f);
    EXPECT_NEAR(go->transform().position().x, 3, 1e-4f);
    // Runs 0.1 s past the end, so small rounding in the summed frames cannot leave the tween
    // unfinished.
    StepFor(0.6f);
    EXPECT_NEAR(go->transform().position().x, 5, 1e-4f);
    EXPECT_NEAR(go->transform().rotation(), 90, 1e-4f);

    TransformTweens::Jump(tweens, *go, {5, -3}, 2.0f, 1, 1.0f);
    StepFor(0.5f);
    EXPECT_NEAR(go->transform().position().y, -1 + 2, 1e-4f);  // halfway down, at the top of the hop
    StepFor(0.6f);
    EXPECT_NEAR(go->transform().position().y, -3, 1e-4f);

    go->transform().SetLocalScale({1, 1});
    float peak = 0;
    // The peak is 1 + 0.1, but frames sample the curve only every 0.05 s, so the check below
    // allows 0.01 either way.
    TransformTweens::PunchScale(tweens, *go, {0.1f, 0.1f}, 0.35f, 0, 0)->OnUpdate([&] {
        peak = std::max(peak, go->transform().localScale().x);
    });
    StepFor(0.5f);
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);  // back to rest
}

TEST_F(TransformTweenTest, PausedEngineRunsUnscaledTweensOnly) {
    GameObject* popup = engine.scene().CreateObject("popup");
    GameObject* soldier = engine.scene().CreateObject("soldier");
    TransformTweens::Scale(tweens, *popup, {2, 2}, 0.3f)->SetUnscaled(true);
    TransformTweens::Move(tweens, *soldier, {4, 0}, 0.3f);
    // With the scale at 0 the frames carry no game time, so only the popup, set to unscaled, gets
    // anywhere.
    engine.SetTimeScale(0);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(soldier->transform().position().x, 0);
    engine.SetTimeScale(1);
    StepFor(0.5f);
    EXPECT_FLOAT_EQ(soldier->transform().position().x, 4);
}

TEST_F(TransformTweenTest, DestroyedObjectStopsItsTweensAndKillByObjectWorks) {
    GameObject* go = engine.scene().CreateObject("bubble");
    bool completed = false, killed = false;
    TransformTweens::Move(tweens, *go, {9, 9}, 1.0f)->OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    StepFor(0.1f);
    // Destroying the object counts as a kill of its tween, not as a completion.
    engine.scene().Destroy(go);
    StepFor(2.0f);  // must not touch the freed transform
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);

    GameObject* box = engine.scene().CreateObject("box");
    TransformTweens::Scale(tweens, *box, {3, 3}, 1.0f);
    // The helper has made the object itself the target, as no SetTarget is called here. Passing
    // true moves the tween to its end at once, without an engine step.
    EXPECT_EQ(tweens.KillByTarget(box, true), 1);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 3);
}

}  // namespace
}  // namespace ks
