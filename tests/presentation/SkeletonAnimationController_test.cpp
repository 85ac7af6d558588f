/*
 * Checks the skeleton animation controller on a real engine and a small JSON skeleton, by stepping
 * simulated time and reading which animation each track plays. The fixture puts the controller on
 * one object and an event-counting weapon two levels below it, so an attack runs from SetState
 * through its track entry to the weapon and back. The tests cover how long an attack lasts,
 * attacks cut off by another state or by code that writes to track 0 directly, idle and walk
 * tracks, weapon kinds and the small adapter classes. Waits are chosen against the animation
 * lengths in kSkeleton.
 */
#include "presentation/SkeletonAnimationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/SkeletonLoader.h"
#include "platform/core/Engine.h"
#include "platform/framework/AnimationEventWeapon.h"
#include "presentation/AtkEventReceiver.h"
#include "presentation/SkeletonAnimationAdapter.h"
#include "presentation/SkeletonAnimationFeedback.h"
#include "presentation/SkeletonAnimationStop.h"

namespace {

using State = SkeletonAnimationController::SkeletonAnimationState;

// A skeleton of one bone whose animations last as long as their names say, with one event "shot"
// at 0.1 s in each attack.
constexpr const char* kSkeleton = R"({
  "name": "test", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
  "events": {"shot": {}},
  "animations": {
    "idle_start": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 0}]}}},
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 0}]}}},
    "attack_pistol": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}},
                      "events": [{"time": 0.1, "name": "shot"}]},
    "attack_rifle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 0}]}}},
    "walk": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "walk_legs": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 0}]}}},
    "look": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 2.0, "angle": 0}]}}},
    "die": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 0}]}}}
  }})";

// Plays both roles an attack needs: as a weapon it goes through the use states the tests read, and
// as an event receiver it counts what reaches it.
class EventWeapon : public ks::AnimationEventWeapon, public AtkEventReceiver {
public:
    int shots = 0;
    // The comparison adds 1 for an event named "shot" and 0 for another name, so other events do
    // not disturb the count.
    void Atk_Event(const ks::AnimationEvent& e) override { shots += e.name == "shot"; }
};

class AnimController : public ::testing::Test {
protected:
    AnimController() : engine(std::make_unique<ks::ManualClock>(), 3) {
        ks::SkeletonLoadResult r = ks::SkeletonLoader::Parse(kSkeleton, "test.json");
        // An ASSERT macro cannot be used in a constructor, so a failed parse is only recorded here
        // and the set-up carries on.
        EXPECT_TRUE(r.Ok()) << r.error;
        ks::GameObject* o = engine.scene().CreateObject("Soldier");
        ctrl = o->AddComponent<SkeletonAnimationController>();
        ctrl->skeletonAnimation = std::make_shared<ks::SkeletonAnimation>(r.data);
        ctrl->dataAnimation = CharacterDataAnim::HumanNames(r.data);
        // Laid over the names from HumanNames, so that the idle start, the idle loop and the walk
        // are sure to be animations kSkeleton has.
        ctrl->dataAnimation.idle_Rifle_Start = "idle_start";
        ctrl->dataAnimation.idle_Rifle = {"idle"};
        ctrl->dataAnimation.walk_Rifle = "walk";
        ks::GameObject* holder = engine.scene().CreateObject("WeaponHolder", &o->transform());
        weapon = engine.scene().CreateObject("Gun", &holder->transform())->AddComponent<EventWeapon>();
        ctrl->IsUseAnimEvent = holder;
        // A frame of zero length, run after the wiring: whatever the components do on their first
        // frame finds the fields above filled in, and no animation time has passed when a test
        // begins.
        engine.Step(0.0f);
    }
    std::string Track(int t) {
        // A track without an entry gives an empty name, so tests can compare names without
        // checking for null first.
        auto e = ctrl->skeletonAnimation->GetState().GetCurrent(t);
        return e ? e->GetAnimationName() : "";
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count; a float quotient just
        // under 10 for 0.1 s would otherwise be cut to 9 frames.
        for (int i = 0, n = static_cast<int>(seconds / 0.01f + 0.5f); i < n; ++i) engine.Step(0.01f);
    }

    ks::Engine engine;
    // Both pointers are borrowed from objects in the engine's scene, so the fixture never deletes
    // them.
    SkeletonAnimationController* ctrl = nullptr;
    EventWeapon* weapon = nullptr;
};

struct AttackTime {
    float timeShoot;
    float timeScaleOfEngine;
    float entryTimeScale;
    float secondsToComplete;  // of game time
};

class AttackTiming : public AnimController, public ::testing::WithParamInterface<AttackTime> {};

TEST_P(AttackTiming, OneAttackLastsTimeShoot) {
    const AttackTime& c = GetParam();
    engine.SetTimeScale(c.timeScaleOfEngine);
    ctrl->SetTimeShoot(c.timeShoot);
    ctrl->SetState(State::ATTACK, false);
    ASSERT_TRUE(ctrl->Atk_entry);
    EXPECT_FLOAT_EQ(ctrl->Atk_entry->GetTimeScale(), c.entryTimeScale);
    // The limits are in game time, while Run counts unscaled engine time, hence the division. For
    // 0.3 s at engine scale 2 this runs 0.28 / 2 = 0.14 s and the attack must still be going; the
    // 0.02 s after it takes game time to 0.32 s, past the end.
    Run((c.secondsToComplete - 0.02f) / c.timeScaleOfEngine);
    EXPECT_EQ(ctrl->currentState, State::ATTACK);
    Run(0.04f / c.timeScaleOfEngine);
    EXPECT_EQ(ctrl->currentState, State::NULL_);
    EXPECT_EQ(weapon->shots, 1);
}

// The pistol attack is 0.6 s long, so a shoot time of 0.3 needs an entry scale of 0.6 / 0.3 = 2
// and one of 1.2 needs 0.5. The engine's own scale must not change the entry's. A shoot time of 0
// leaves the animation at its natural speed instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Table, AttackTiming,
                         ::testing::Values(AttackTime{0.3f, 1.0f, 2.0f, 0.3f},
                                           AttackTime{0.3f, 2.0f, 2.0f, 0.3f},
                                           AttackTime{1.2f, 1.0f, 0.5f, 1.2f},
                                           AttackTime{0.0f, 1.0f, 1.0f, 0.6f}));

TEST_F(AnimController, InterruptedAttackReturnsTheWeaponToIdle) {
    // Shorter than the 0.1 s run below, so by then the weapon has finished its delay and waits for
    // the attack animation to let it go.
    weapon->timeBetweenUses = 0.05f;
    for (State interrupt : {State::WALK, State::DIE, State::LOOK}) {
        weapon->WeaponInputStart();
        ctrl->SetState(State::ATTACK, false);
        Run(0.1f);
        weapon->WeaponInputStop();
        ASSERT_EQ(weapon->currentState(), ks::WeaponState::WaitingForIdle) << static_cast<int>(interrupt);
        ctrl->SetState(interrupt, true);
        EXPECT_FALSE(ctrl->Atk_entry);
        EXPECT_EQ(ctrl->currentState, interrupt);
        EXPECT_EQ(weapon->currentState(), ks::WeaponState::Idle) << static_cast<int>(interrupt);
        // Brings the controller back to idle so that the next interrupting state starts from the
        // same place.
        ctrl->SetState(State::IDLE, true);
    }
}

// Ways that something other than SetState takes track 0 from a running attack.
struct TrackZeroTaker {
    const char* what;
    void (*take)(SkeletonAnimationController& ctrl);
    const char* keeps;  // what track 0 plays afterwards; null when it plays nothing of a name
};

// Each entry goes around SetState, so the controller gets no state change to react to and has to
// find out from track 0 that its attack is gone. The lambdas capture nothing, which is what lets
// them be stored as plain function pointers.
const TrackZeroTaker kTrackZeroTakers[] = {
    {"feedback",
     [](SkeletonAnimationController& c) {
         SkeletonAnimationFeedback feedback;
         feedback.skeletonAnimation = c.skeletonAnimation;
         feedback.anim = "die";
         feedback.Play({});
     },
     "die"},
    {"adapter on track 0",
     [](SkeletonAnimationController& c) {
         SkeletonAnimationAdapter adapter;
         adapter.animName = "look";
         adapter.OnStateEnter(*c.skeletonAnimation);
     },
     "look"},
    {"stop on track 0",
     [](SkeletonAnimationController& c) { SkeletonAnimationStop{}.OnStateEnter(*c.skeletonAnimation); },
     nullptr},
    {"boss action",
     [](SkeletonAnimationController& c) { c.skeletonAnimation->SetAnimation(0, "walk", true); }, "walk"},
    {"none name", [](SkeletonAnimationController& c) { c.PlayAnimation(0, c.noneString, false); }, ""},
};

TEST_F(AnimController, AttackReplacedOnTrackZeroFreesTheWeaponAndTheNextAttackPlays) {
    weapon->timeBetweenUses = 0.05f;
    for (const TrackZeroTaker& taker : kTrackZeroTakers) {
        SCOPED_TRACE(taker.what);
        weapon->WeaponInputStart();
        ctrl->SetState(State::ATTACK, false);
        Run(0.1f);
        weapon->WeaponInputStop();
        ASSERT_EQ(weapon->currentState(), ks::WeaponState::WaitingForIdle);
        taker.take(*ctrl);
        Run(0.02f);
        EXPECT_FALSE(ctrl->Atk_entry);
        EXPECT_NE(ctrl->currentState, State::ATTACK);
        EXPECT_EQ(weapon->currentState(), ks::WeaponState::Idle);
        // The character link asks for idle every frame; that must not cut the new animation short.
        ctrl->SetState(State::IDLE, true);
        // Still inside the 0.8 s of "die" and the 2 s of "look", so a missing name here means the
        // idle request replaced the animation, not that it ran out.
        Run(0.6f);
        if (taker.keeps) {
            EXPECT_EQ(Track(0), taker.keeps);
        }
        // Not stuck: the next attack starts, fires and ends the use as usual.
        const int shotsBefore = weapon->shots;
        weapon->WeaponInputStart();
        ctrl->SetState(State::ATTACK, false);
        EXPECT_EQ(Track(0), "attack_pistol");
        Run(0.1f);
        weapon->WeaponInputStop();
        Run(0.6f);
        EXPECT_EQ(weapon->shots, shotsBefore + 1);
        EXPECT_EQ(ctrl->currentState, State::NULL_);
        EXPECT_EQ(weapon->currentState(), ks::WeaponState::Idle);
        ctrl->SetState(State::IDLE, true);
    }
}

TEST_F(AnimController, IdleStartThenLoopAndASecondIdleRequestChangesNothing) {
    ctrl->SetState(State::IDLE, true);
    EXPECT_EQ(Track(0), "idle_start");
    auto first = ctrl->skeletonAnimation->GetState().GetCurrent(0);
    ctrl->SetState(State::IDLE, true);
    // Comparing entries, not names, catches a restart: playing "idle_start" again would give the
    // same name on a new entry.
    EXPECT_EQ(ctrl->skeletonAnimation->GetState().GetCurrent(0), first);
    Run(0.45f);
    EXPECT_EQ(Track(0), "idle_start");
    Run(0.1f);
    EXPECT_EQ(Track(0), "idle");
}

TEST_F(AnimController, EmptyIdleListPlaysNothingAfterTheStart) {
    ctrl->listIdleAnims.clear();
    ctrl->SetState(State::IDLE, true);
    // Runs well past the 0.5 s start animation, to the point where the next idle would be picked
    // from the empty list.
    Run(1.0f);
    EXPECT_EQ(ctrl->currentState, State::IDLE);
}

TEST_F(AnimController, NoneNameClearsTheTrack) {
    ctrl->SetState(State::WALK, true);
    EXPECT_EQ(Track(1), "walk_legs");
    EXPECT_EQ(ctrl->PlayAnimation(0, ctrl->noneString, true), nullptr);
    EXPECT_EQ(Track(0), "");
    // Walking had put the legs on track 1; going idle has to empty that track as well, or the legs
    // would keep walking.
    ctrl->SetState(State::IDLE, true);
    EXPECT_EQ(Track(1), "");
}

TEST_F(AnimController, WeaponKindChoosesTheAnimationSet) {
    ctrl->SetTypeWeapon(0);
    EXPECT_EQ(ctrl->attackAnim, "attack_pistol");
    ctrl->SetTypeWeapon(2);
    EXPECT_EQ(ctrl->attackAnim, "attack_rifle");
    ctrl->SetState(State::LOOK, true);
    EXPECT_EQ(Track(0), "look");
}

TEST_F(AnimController, AdaptersPlayStopAndFeedback) {
    SkeletonAnimationAdapter adapter;
    adapter.animName = "walk_legs";
    adapter.indexLayer = 1;
    adapter.timeScale = 3.0f;
    adapter.OnStateEnter(*ctrl->skeletonAnimation);
    EXPECT_EQ(Track(1), "walk_legs");
    EXPECT_FLOAT_EQ(ctrl->skeletonAnimation->GetState().GetCurrent(1)->GetTimeScale(), 3.0f);
    SkeletonAnimationStop stop;
    stop.indexTrack = 1;
    stop.OnStateEnter(*ctrl->skeletonAnimation);
    // The stop was given a track but no mix time, so 0.2 s is the value it uses by itself.
    EXPECT_FLOAT_EQ(ctrl->skeletonAnimation->GetState().GetCurrent(1)->GetMixDuration(), 0.2f);
    SkeletonAnimationFeedback feedback;
    feedback.skeletonAnimation = ctrl->skeletonAnimation;
    feedback.anim = "die";
    feedback.Play({});
    EXPECT_EQ(Track(0), "die");
}

}  // namespace
