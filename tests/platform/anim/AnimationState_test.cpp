/*
 * Checks how tracks of animation entries play, mix, queue and report, using a small test skeleton.
 * Each test sets entries on a track, moves time on with Update, then looks at bone values, entry
 * flags and the order of the logged notices. The fixture listens on the state as a whole, while
 * some tests also listen on a single entry. Time passes just through the Update calls, so expected
 * poses can be worked out by hand from the seconds given.
 */
#include "platform/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"

namespace ks {
namespace {

// A skeleton animation whose state's notices are written to `log` as "start turn", "event attack"...
class AnimationStateTest : public testing::Test {
protected:
    // These listeners sit on the state rather than on an entry, so one log holds the notices of
    // all tracks in the order they fire. Tests that care about a single update clear the log
    // first, to drop what setting the animation wrote.
    void SetUp() override {
        Log::SetQuiet(true);
        auto& state = anim.GetState();
        state.onStart.Add([this](TrackEntry& e) { log.push_back("start " + e.GetAnimationName()); });
        state.onEvent.Add(
            [this](TrackEntry&, const AnimationEvent& ev) { log.push_back("event " + ev.name); });
        state.onComplete.Add([this](TrackEntry& e) { log.push_back("complete " + e.GetAnimationName()); });
        state.onEnd.Add([this](TrackEntry& e) { log.push_back("end " + e.GetAnimationName()); });
    }
    void TearDown() override { Log::SetQuiet(false); }
    float BoneRotation(const char* bone) { return anim.GetSkeleton().FindBone(bone)->rotation; }
    float BoneX(const char* bone) { return anim.GetSkeleton().FindBone(bone)->x; }

    SkeletonAnimation anim{LoadTestSkeleton()};
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, EventsOfAFrameFireBeforeItsCompletion) {
    auto entry = anim.SetAnimation(0, "shoot", false);
    std::vector<std::string> entryLog;
    // The state's log writes both events as "event attack". The entry's own listener records their
    // string and integer values instead, which tells the two apart and so proves their order.
    entry->onEvent.Add([&](TrackEntry&, const AnimationEvent& e) {
        entryLog.push_back("event " + e.stringValue + std::to_string(e.intValue));
    });
    entry->onComplete.Add([&](TrackEntry&) { entryLog.push_back("complete"); });
    log.clear();
    anim.Update(1.5f);  // both events (0.4 and the last frame at 1.0) and the end in one frame
    EXPECT_EQ(log, (Lines{"event attack", "event attack", "complete shoot"}));
    EXPECT_EQ(entryLog, (Lines{"event left1", "event 2", "complete"}));
    anim.Update(1.0f);  // a finished one-shot holds and says nothing more
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(AnimationStateTest, LoopingFiresEachCycleInOrder) {
    anim.SetAnimation(0, "walk", true);
    log.clear();
    anim.Update(0.4f);
    EXPECT_TRUE(log.empty());
    anim.Update(1.2f);  // 0.4 -> 1.6: the step at 0.5, the loop end, the step at 1.5
    EXPECT_EQ(log, (Lines{"event step", "complete walk", "event step"}));
    EXPECT_NEAR(BoneX("legs"), 1.2f, 1e-4f);  // 0.6 into the second cycle of a 0 -> 2 slide
}

TEST_F(AnimationStateTest, ReplacingMixesFromTheOldPose) {
    anim.SetAnimation(0, "hold90", true);
    anim.Update(0.1f);
    EXPECT_FLOAT_EQ(BoneRotation("body"), 90);
    auto turn = anim.SetAnimation(0, "turn", true);
    // The mix length is changed after SetAnimation but before the first Update, and it governs the
    // whole mix.
    turn->SetMixDuration(0.5f);
    anim.Update(0.25f);  // half mixed: halfway between 90 and turn's 22.5
    // The mix is at 0.25 / 0.5 = 0.5, and "turn" goes at 90 degrees a second, so the body stands
    // at (90 + 22.5) / 2 = 56.25.
    EXPECT_NEAR(BoneRotation("body"), (90 + 22.5f) / 2, 1e-3f);
    anim.Update(0.25f);
    // After 0.5 s the mix is full and the body shows turn's own 45 degrees. The old entry is still
    // linked at this point, and it takes one more update to release it.
    EXPECT_NEAR(BoneRotation("body"), 45, 1e-3f);
    EXPECT_FALSE(turn->GetMixingFrom() == nullptr);
    anim.Update(0.0f);  // the mix has been shown in full: the old entry is let go
    EXPECT_EQ(turn->GetMixingFrom(), nullptr);
}

TEST_F(AnimationStateTest, EmptyAnimationMixesBackToSetup) {
    anim.SetAnimation(1, "aim", true);
    anim.Update(0.1f);
    EXPECT_FLOAT_EQ(BoneRotation("arm"), 40);
    // An empty animation keys nothing, so mixing to it carries the arm from 40 back to its setup
    // value of 0. Halfway through the 0.2 s mix it is at 20, and further updates leave it at 0.
    anim.GetState().SetEmptyAnimation(1, 0.2f);
    anim.Update(0.1f);
    EXPECT_NEAR(BoneRotation("arm"), 20, 1e-3f);
    anim.Update(0.1f);
    EXPECT_NEAR(BoneRotation("arm"), 0, 1e-3f);
    anim.Update(1.0f);
    EXPECT_NEAR(BoneRotation("arm"), 0, 1e-3f);
    EXPECT_EQ(log.back(), "complete <empty>");
}

TEST_F(AnimationStateTest, MixZeroSnapsPropertiesTheNewAnimationDoesNotKey) {
    anim.SetAnimation(0, "aim", true);
    anim.Update(0.1f);
    auto turn = anim.SetAnimation(0, "turn", true);
    turn->SetMixDuration(0);
    // "turn" does not key the arm. With no mix to bring it back gradually, even an update of zero
    // seconds has to put it at its setup value.
    anim.Update(0.0f);
    EXPECT_FLOAT_EQ(BoneRotation("arm"), 0);  // not left raised by the old aim
}

TEST_F(AnimationStateTest, HigherTrackOverridesAndClearingRestoresSetup) {
    anim.SetAnimation(0, "hold90", true);
    anim.SetAnimation(1, "walk", true);
    anim.Update(0.5f);
    EXPECT_FLOAT_EQ(BoneRotation("body"), 90);
    EXPECT_NEAR(BoneX("legs"), 1, 1e-4f);
    // ClearTrack sends the end notice at once, before any update. The pose follows on the next
    // update, where the legs return from 1 to 0 while track 0 keeps the body at 90.
    anim.GetState().ClearTrack(1);
    EXPECT_EQ(log.back(), "end walk");
    anim.Update(0.1f);
    EXPECT_FLOAT_EQ(BoneX("legs"), 0);  // legs do not freeze mid-stride
    EXPECT_FLOAT_EQ(BoneRotation("body"), 90);
    EXPECT_EQ(anim.GetState().GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, HeldEntryOutlivesItsTrackAndIsNeverReused) {
    auto first = anim.SetAnimation(0, "shoot", false);
    // The weak pointer shows when the last owner lets go of the first entry without keeping it
    // alive itself.
    std::weak_ptr<TrackEntry> watch = first;
    int ends = 0, events = 0;
    first->onEnd.Add([&](TrackEntry&) { ++ends; });
    first->onEvent.Add([&](TrackEntry&, const AnimationEvent&) { ++events; });
    auto second = anim.SetAnimation(0, "shoot", false);
    EXPECT_NE(first, second);
    // Replacing an entry marks it ended straight away, even though it may still be mixing out. Its
    // end notice must not come a second time when the mix finishes or when the tracks are cleared,
    // hence the count of 1 below.
    EXPECT_TRUE(first->IsEnded());
    EXPECT_FALSE(second->IsEnded());
    anim.Update(2.0f);  // the old entry mixes out silently: its events are not fired
    anim.GetState().ClearTracks();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events, 0);
    first->SetTimeScale(3);  // harmless on an ended entry
    first.reset();
    second.reset();
    // The test's own handles are dropped first, then one more update runs. After that nothing in
    // the state may still hold the first entry.
    anim.Update(0.1f);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AnimationStateTest, AddAnimationQueuesAfterCompletionOrDelay) {
    anim.SetAnimation(0, "shoot", false);
    auto next = anim.GetState().AddAnimation(0, "walk", true, 0);
    EXPECT_FALSE(next->IsStarted());
    log.clear();
    // A delay of 0 means waiting for "shoot" to complete at 1 s. The update runs to 1.25 s, and
    // the 0.25 s left over goes to "walk" instead of being lost.
    anim.Update(1.25f);
    EXPECT_EQ(log, (Lines{"event attack", "event attack", "complete shoot", "end shoot", "start walk"}));
    EXPECT_NEAR(next->GetTrackTime(), 0.25f, 1e-4f);

    anim.GetState().SetAnimation(1, "walk", true);
    auto delayed = anim.GetState().AddAnimation(1, "aim", true, 0.3f);
    // Counted from the start of "walk" on track 1, 0.2 s is short of the 0.3 s delay and 0.4 s is
    // past it.
    anim.Update(0.2f);
    EXPECT_FALSE(delayed->IsStarted());
    anim.Update(0.2f);
    EXPECT_TRUE(delayed->IsStarted());
    EXPECT_EQ(anim.GetState().GetCurrent(1), delayed);

    // A queued entry dropped by SetAnimation ends without ever starting.
    auto dropped = anim.GetState().AddAnimation(1, "walk", true, 0);
    anim.SetAnimation(1, "aim", false);
    EXPECT_TRUE(dropped->IsEnded());
    EXPECT_FALSE(dropped->IsStarted());
}

TEST_F(AnimationStateTest, WhatIsQueuedAfterALoopWaitsForItsCycleAndAnEmptyOneOnlyForItsLength) {
    struct Case {
        const char* what;
        bool empty;
        float delay, expected;
    };
    // "walk" loops once a second and has run 1.25 s when the next is queued.
    const Case cases[] = {
        {"an animation waits for the end of the second cycle", false, 0.0f, 2.0f},
        {"an empty one starts its mix by the loop's run so far", true, 0.0f, 1.25f - 0.2f},
        {"a delay given is kept as it is", false, 0.4f, 0.4f},
        {"and so for an empty one", true, 0.4f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting "walk" anew drops whatever the previous case queued and starts the track from
        // zero, so each case measures from the same 1.25 s.
        anim.GetState().SetAnimation(0, "walk", true);
        anim.Update(1.25f);
        auto queued = c.empty ? anim.GetState().AddEmptyAnimation(0, 0.2f, c.delay)
                              : anim.GetState().AddAnimation(0, "turn", false, c.delay);
        ASSERT_TRUE(queued);
        // With no delay given, an animation is put at 2.0, the end of the cycle in progress. An
        // empty one is put at 1.25 - 0.2 = 1.05, its mix length ahead of the run so far.
        EXPECT_NEAR(queued->GetDelay(), c.expected, 1e-4f);
        EXPECT_FALSE(queued->IsStarted());
    }
    // A name the skeleton lacks queues nothing and leaves the track as it was.
    auto current = anim.GetState().GetCurrent(0);
    EXPECT_FALSE(anim.GetState().AddAnimation(0, "dance", false, 0));
    EXPECT_FALSE(anim.GetState().SetAnimation(0, "dance", false));
    EXPECT_EQ(anim.GetState().GetCurrent(0), current);
}

TEST_F(AnimationStateTest, ListenersMayReplaceTheAnimationOnCompletion) {
    auto attack = anim.SetAnimation(0, "shoot", false);
    attack->SetTimeScale(2);  // one 1 s attack lasts 0.5 s
    // The listener replaces the very entry that is being reported, in the middle of Update. The
    // end of "shoot" and the start of "hold90" must still come out within that update and after
    // the completion.
    attack->onComplete.Add([&](TrackEntry&) { anim.SetAnimation(0, "hold90", true); });
    log.clear();
    anim.Update(0.5f);
    EXPECT_EQ(log, (Lines{"event attack", "event attack", "complete shoot", "end shoot", "start hold90"}));
    EXPECT_EQ(anim.GetState().GetCurrent(0)->GetAnimationName(), "hold90");
}

TEST_F(AnimationStateTest, StateTimeScaleZeroHoldsEverything) {
    auto entry = anim.SetAnimation(0, "turn", false);
    anim.GetState().SetTimeScale(0);
    anim.Update(5.0f);
    EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0);
    EXPECT_FALSE(entry->IsComplete());
    anim.GetState().SetTimeScale(1);
    // The 5 s that passed at scale 0 are not caught up. "turn" begins from 0 here and reaches 45
    // after half a second.
    anim.Update(0.5f);
    EXPECT_NEAR(BoneRotation("body"), 45, 1e-3f);
}

TEST_F(AnimationStateTest, AttachmentAndColourTimelines) {
    anim.SetAnimation(0, "shoot", false);
    anim.Update(0.6f);
    EXPECT_EQ(anim.GetSkeleton().FindSlot("gun")->attachment, "");
    anim.SetAnimation(1, "blink", false);
    // This takes "shoot" to 1.1 s, past its end, while "blink" on its own track is just 0.5 s in,
    // where green is down to half.
    anim.Update(0.5f);
    EXPECT_NEAR(anim.GetSkeleton().FindSlot("body")->color.g, 0.5f, 1e-4f);
}

TEST_F(AnimationStateTest, UnknownNamesAndBadTracksAreRefusedQuietly) {
    EXPECT_EQ(anim.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(anim.GetState().AddAnimation(0, "dance", true, 0), nullptr);
    EXPECT_EQ(anim.SetAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(anim.SetAnimation(1000, "walk", true), nullptr);
    // Clearing a track that was never used is allowed and sends no end notice, which the empty log
    // below confirms.
    anim.GetState().ClearTrack(7);
    anim.Update(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(AnimationStateTest, BoneHookRunsAfterTheAnimationPosesBones) {
    anim.SetAnimation(0, "hold90", true);
    anim.onUpdateLocal.Add([](Skeleton& s) { s.FindBone("arm")->rotation += 1.5f; });
    for (int i = 0; i < 4; ++i) anim.Update(0.016f);
    EXPECT_FLOAT_EQ(BoneRotation("arm"), 6);  // not keyed by the animation: the hook's turns add up
    auto muzzle = anim.GetBoneWorld("muzzle");
    ASSERT_TRUE(muzzle);
    // 96 is the 90 of "hold90" plus the hook's 4 x 1.5 = 6. World transforms must therefore be
    // worked out after the hook runs, since otherwise the last 1.5 degrees would be missing.
    EXPECT_NEAR(muzzle->rotation, 96, 1e-3f);
}

}  // namespace
}  // namespace ks
