/*
 * Steps an engine by hand and compares the hooks that behaviours receive with expected lists.
 * Recorder writes its hooks into a trace, Fixture owns engine and trace and registers a template
 * that connects a Recorder before its Awake, and the LifecycleTable cases act on a fresh Fixture.
 * Further tests use the same pieces for destruction during an update, order within a phase,
 * additions in mid-frame and Ref. The rest use plain engines for fixed time steps, scene loading
 * and searches by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace ks {
namespace {

using Trace = std::vector<std::string>;

// Writes every hook it receives, prefixed by its name, into a shared trace.
class Recorder : public Behaviour {
public:
    // Borrowed, and null until the test sets it: hooks received before that are left out of the
    // trace.
    Trace* trace = nullptr;
    std::string id = "r";
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        // Written before the callback runs, so the line is there even when onUpdate destroys this
        // object.
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) {
        if (trace) trace->push_back(id + "." + hook);
    }
};

struct Fixture {
    Engine engine{std::make_unique<ManualClock>()};
    Trace trace;

    // A template "thing" with one recorder (authored id set before Awake).
    Fixture() {
        engine.templates().Register("thing", [this](GameObject& root) {
            auto* r = root.AddComponent<Recorder>();
            r->trace = &trace;
            // Each instance starts as "a"; a test that has to tell two apart renames one.
            r->id = "a";
        });
    }
    void Frame() { engine.Step(1.0f / 50.0f); }  // exactly one fixed step per frame
};

struct LifecycleCase {
    const char* name;
    std::function<void(Fixture&)> run;
    Trace expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, HooksInOrder) {
    Fixture f;
    GetParam().run(f);
    EXPECT_EQ(f.trace, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LifecycleTable,
    ::testing::Values(LifecycleCase{"InstantiateActive",
                                    [](Fixture& f) {
                                        f.engine.Instantiate("thing");
                                        // Start belongs to the first frame and comes before its
                                        // FixedUpdate, while Awake and OnEnable were already
                                        // written by Instantiate.
                                        f.Frame();
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                     "a.LateUpdate"}},
                      LifecycleCase{"InstantiateInactiveRunsNothingUntilActivated",
                                    [](Fixture& f) {
                                        InstantiateParams p;
                                        p.active = false;
                                        GameObject* o = f.engine.Instantiate("thing", p);
                                        f.Frame();
                                        // Marks the moment of activation. It comes first in the
                                        // expected trace, so the frame before it ran no hook, not
                                        // even Awake.
                                        f.trace.push_back("--");
                                        o->SetActive(true);
                                        f.Frame();
                                    },
                                    {"--", "a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                     "a.LateUpdate"}},
                      LifecycleCase{"DisableEnableDoesNotStartTwice",
                                    [](Fixture& f) {
                                        GameObject* o = f.engine.Instantiate("thing");
                                        f.Frame();
                                        f.trace.clear();
                                        o->GetComponent<Recorder>()->SetEnabled(false);
                                        // A frame while disabled adds no line, so the expected
                                        // trace holds just the two switches.
                                        f.Frame();
                                        o->GetComponent<Recorder>()->SetEnabled(true);
                                    },
                                    {"a.OnDisable", "a.OnEnable"}},
                      LifecycleCase{"ParentDeactivationReachesChildren",
                                    [](Fixture& f) {
                                        GameObject* parent = f.engine.Instantiate("thing");
                                        InstantiateParams p;
                                        p.parent = &parent->transform();
                                        GameObject* child = f.engine.Instantiate("thing", p);
                                        child->GetComponent<Recorder>()->id = "b";
                                        f.trace.clear();
                                        // Only the parent is switched off: the child's own flag
                                        // stays true, yet its recorder gets OnDisable, after the
                                        // parent's.
                                        parent->SetActive(false);
                                        EXPECT_FALSE(child->activeInHierarchy());
                                        EXPECT_TRUE(child->activeSelf());
                                    },
                                    {"a.OnDisable", "b.OnDisable"}},
                      LifecycleCase{"DestroyInsideUpdate",
                                    [](Fixture& f) {
                                        GameObject* o = f.engine.Instantiate("thing");
                                        o->GetComponent<Recorder>()->onUpdate = [](Recorder& r) {
                                            r.gameObject().scene().Destroy(&r.gameObject());
                                        };
                                        f.Frame();
                                        // Over both frames the object gets no LateUpdate and no
                                        // second Update; OnDisable and OnDestroy follow the Update
                                        // that destroyed it, once each.
                                        f.Frame();
                                    },
                                    {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update",
                                     "a.OnDisable", "a.OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, DestroyingAnotherDuringUpdateSkipsItsLaterHooks) {
    Fixture f;
    // Created first, so it updates first and the victim is gone before its own turn.
    GameObject* killer = f.engine.Instantiate("thing");
    GameObject* victim = f.engine.Instantiate("thing");
    victim->GetComponent<Recorder>()->id = "v";
    Ref<GameObject> victimRef(victim);
    // Holds a Ref and not a pointer, because the callback runs again in the second frame, when the
    // victim no longer exists.
    killer->GetComponent<Recorder>()->onUpdate = [victimRef](Recorder& r) {
        r.gameObject().scene().Destroy(victimRef.Get());  // null once gone: a no-op
    };
    f.Frame();
    EXPECT_FALSE(victimRef);
    // The victim was destroyed before its own update: no Update or LateUpdate reached it.
    int victimUpdates = 0;
    // Adds 1 for a match and 0 otherwise. FixedUpdate is not counted, as that phase runs before
    // the killer's Update.
    for (auto& s : f.trace) victimUpdates += (s == "v.Update" || s == "v.LateUpdate");
    EXPECT_EQ(victimUpdates, 0);
    f.Frame();
    EXPECT_EQ(f.engine.scene().ObjectCount(), 1u);
}

// Behaviours that override only some step hooks: the scene keeps each phase's list to those that have
// the hook, which must never cost another phase a call nor change the order within a phase.
class OnlyFixed : public Behaviour {
public:
    // Used without a null check, so it must be set before the first frame steps this behaviour.
    Trace* trace = nullptr;
    void FixedUpdate() override { trace->push_back("f.FixedUpdate"); }
};
class OnlyLate : public Behaviour {
public:
    Trace* trace = nullptr;
    void LateUpdate() override { trace->push_back("l.LateUpdate"); }
};
// Overrides no hook, so it shows that a silent neighbour does not disturb the calls of the others.
class Quiet : public Behaviour {};

TEST(Lifecycle, EachStepHookReachesExactlyTheBehavioursThatHaveIt) {
    Fixture f;
    GameObject* o = f.engine.scene().CreateObject("o");
    o->AddComponent<Quiet>();
    o->AddComponent<OnlyLate>()->trace = &f.trace;
    auto* recorder = o->AddComponent<Recorder>();
    recorder->trace = &f.trace;
    o->AddComponent<OnlyFixed>()->trace = &f.trace;
    f.Frame();
    // Drops the first frame, which also holds r.Start, so that the frames below are alike.
    f.trace.clear();
    // Within a phase the order is that of AddComponent: the recorder comes before OnlyFixed in
    // FixedUpdate but after OnlyLate in LateUpdate.
    const Trace frame{"r.FixedUpdate", "f.FixedUpdate", "r.Update", "l.LateUpdate", "r.LateUpdate"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        f.Frame();
        EXPECT_EQ(f.trace, frame);
        f.trace.clear();
    }
    // Off for a frame, then back: a behaviour skipped while off keeps its place in every phase.
    recorder->SetEnabled(false);
    f.Frame();
    EXPECT_EQ(f.trace, (Trace{"r.OnDisable", "f.FixedUpdate", "l.LateUpdate"}));
    f.trace.clear();
    recorder->SetEnabled(true);
    f.Frame();
    // No r.Start appears although a full frame follows: Start ran in the first frame and does not
    // repeat when the behaviour is enabled again.
    EXPECT_EQ(f.trace, (Trace{"r.OnEnable", "r.FixedUpdate", "f.FixedUpdate", "r.Update", "l.LateUpdate",
                              "r.LateUpdate"}));
}

TEST(Lifecycle, BehavioursAddedDuringUpdateRunFromTheNextFrameInCreationOrder) {
    Fixture f;
    GameObject* o = f.engine.scene().CreateObject("o");
    o->AddComponent<Quiet>();
    auto* first = o->AddComponent<Recorder>();
    first->trace = &f.trace;
    first->id = "a";
    int added = 0;
    first->onUpdate = [&](Recorder& r) {
        // Lets only the first Update add a component; otherwise each frame would add another.
        if (added++ > 0) return;
        auto* late = r.gameObject().AddComponent<Recorder>();
        late->trace = &f.trace;
        late->id = "b";
    };
    // "b" is added during a.Update of this frame, yet misses its LateUpdate; b.Start then opens
    // the second frame, before a.FixedUpdate.
    f.Frame();
    f.Frame();
    // Its Awake and OnEnable ran before it had a trace; it starts and steps from the next frame on.
    EXPECT_EQ(f.trace,
              (Trace{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "b.Start", "a.FixedUpdate",
                     "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, RefIsAbsentAfterDestroyAndChildrenGoToo) {
    Fixture f;
    GameObject* parent = f.engine.Instantiate("thing");
    InstantiateParams p;
    p.parent = &parent->transform();
    GameObject* child = f.engine.Instantiate("thing", p);
    Ref<GameObject> parentRef(parent);
    // The child is not destroyed directly: the refs to its transform and component must turn
    // absent because the parent goes.
    Ref<Transform> childTransform(&child->transform());
    Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
    ASSERT_TRUE(childRecorder);
    f.engine.scene().Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(parentRef.Get(), nullptr);
    f.Frame();  // memory is freed here; the refs still read absent
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(f.engine.scene().ObjectCount(), 0u);
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Engine engine(std::make_unique<ManualClock>());
    struct Counter : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Counter* c = engine.scene().CreateObject("c")->AddComponent<Counter>();
    // 60 frames of 1/60 s make one second, and 1 / 0.02 gives 50 steps, so some frames run no
    // fixed step.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(c->steps, 50);  // one second of 0.02 s steps
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(c->steps, 50);
    engine.SetTimeScale(1.0f);
    engine.Step(1.0f);  // a long frame is capped, then the catch-up cap applies
    // Uncapped, one second would add 50 steps. Only the upper limit is checked, so the exact
    // number may change with the caps.
    EXPECT_LE(c->steps, 50 + engine.time().maxFixedStepsPerFrame);
}

TEST(Scenes, LoadAsyncKeepsPersistentObjectsAndReportsProgress) {
    Engine engine(std::make_unique<ManualClock>());
    engine.RegisterScene("A", [](Engine& e) { e.scene().CreateObject("fromA"); });
    engine.RegisterScene("B", [](Engine& e) { e.scene().CreateObject("fromB"); });
    ASSERT_TRUE(engine.LoadScene("A"));
    GameObject* keeper = engine.scene().CreateObject("keeper");
    // Keeps this object through the load, while "fromA", made by scene A's own function, goes.
    engine.scene().DontDestroyOnLoad(keeper);
    auto op = engine.LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Below the lowest progress, so the first comparison holds even at 0.
    float last = -1;
    int frames = 0;
    // Ten frames at most, so a load that never finishes fails the test below and does not hang it.
    while (!op->isDone && frames < 10) {
        engine.Step(1.0f / 60.0f);
        EXPECT_GE(op->progress, last);
        last = op->progress;
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_EQ(engine.scene().Find("fromA"), nullptr);
    EXPECT_NE(engine.scene().Find("fromB"), nullptr);
    EXPECT_NE(engine.scene().Find("keeper"), nullptr);
    // A name that was not registered gives null, with no operation to wait for.
    EXPECT_EQ(engine.LoadSceneAsync("Nope"), nullptr);
}

}  // namespace
}  // namespace ks

namespace ks {
namespace {

struct Marker : Behaviour {};
// Derived from Marker, so a search for Marker finds it too, whereas a search for SpecialMarker
// passes over a plain Marker.
struct SpecialMarker : Marker {};

TEST(Scenes, FindObjectsOfTypeFollowsAddsDestroysAndActivation) {
    Engine engine(std::make_unique<ManualClock>());
    Scene& scene = engine.scene();
    GameObject* a = scene.CreateObject("a");
    a->AddComponent<Marker>();
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);  // the list is now cached
    GameObject* b = scene.CreateObject("b");
    auto* special = b->AddComponent<SpecialMarker>();
    // One Marker and one SpecialMarker: the cached list has to notice an addition made after the
    // first search.
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>(), special);
    a->SetActive(false);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);
    // Passing true includes inactive objects, so the Marker on the first object counts again.
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 2u);
    scene.Destroy(special);
    // Gone from searches at once, before the step that frees it; only the component was destroyed,
    // not its object.
    EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>(true), nullptr);
    engine.Step(0.02f);  // frees the destroyed component
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 1u);
    scene.Destroy(a);
    engine.Step(0.02f);
    EXPECT_TRUE(scene.FindObjectsOfType<Marker>(true).empty());
}

}  // namespace
}  // namespace ks
