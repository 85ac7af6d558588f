/*
 * Checks AI brains, which are state machines whose states hold actions and decision-driven
 * transitions. Test actions and decisions write each hook they receive to one shared log, so a
 * test can compare the exact order of calls within a tick. The first tests wire brains by hand and
 * cover normal ticks, transitions made from inside an action or a damage handler, and death. The
 * last ones build brains from JSON through a factory and check shared entries and error messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/AIBrainFactory.h"

namespace ks::test {
namespace {

// Writes every hook it receives into a shared log as "<label>.<hook>".
class LogAction : public AIAction {
public:
    // Has to be set before the first hook arrives, as the hooks use it unchecked; the fixture's
    // helper does so right after adding the component.
    std::vector<std::string>* log = nullptr;
    // Optional; runs in the middle of the brain's tick, which lets a test force a transition or
    // deal damage from there.
    std::function<void()> onPerform;
    void Initialization() override { log->push_back(label + ".init"); }
    void OnEnterState() override { log->push_back(label + ".enter"); }
    void PerformAction() override {
        log->push_back(label + ".perform");
        if (onPerform) onPerform();
    }
    void OnExitState() override { log->push_back(label + ".exit"); }
};

class FlagDecision : public AIDecision {
public:
    std::vector<std::string>* log = nullptr;
    // Fixed by the test, so which transition fires depends on nothing but the order and targets of
    // the transitions.
    bool answer = false;
    bool Decide() override {
        log->push_back(label + ".decide");
        return answer;
    }
};

class BrainTest : public FrameworkFixture {
protected:
    // Adds the action to the object and wires it to the shared log, but does not attach it to a
    // state; the caller passes the result to AddAction.
    LogAction* Action(GameObject& o, const std::string& name) {
        auto* a = o.AddComponent<LogAction>();
        a->label = name;
        a->log = &log;
        return a;
    }
    FlagDecision* Decision(GameObject& o, const std::string& name, bool answer) {
        auto* d = o.AddComponent<FlagDecision>();
        d->label = name;
        d->log = &log;
        d->answer = answer;
        return d;
    }
    std::vector<std::string> log;
};

TEST_F(BrainTest, ActionsPerformThenTheFirstFiringTransitionWins) {
    GameObject* o = engine.scene().CreateObject("Guard");
    auto* brain = o->AddComponent<AIBrain>();
    brain->AddAction("Patrol", Action(*o, "walk"));
    brain->AddAction("Patrol", Action(*o, "look"));
    // The two names are the targets for a true and a false answer. An empty name means stay, so
    // this decision is asked and the next one gets its turn.
    brain->AddTransition("Patrol", {Decision(*o, "quiet", false), "", ""});
    brain->AddTransition("Patrol", {Decision(*o, "see", true), "Chase", ""});
    brain->AddTransition("Patrol", {Decision(*o, "hear", true), "Alert", ""});
    brain->AddAction("Chase", Action(*o, "run"));
    brain->AddState("Alert");
    engine.Step(0.02f);
    // Patrol, added first, is the starting state, yet the actions of all states are initialised
    // before it is entered. "see" fires, so "hear" is never asked. "run" is entered in this tick
    // but does not perform until a later one.
    EXPECT_EQ(log, (std::vector<std::string>{"walk.init", "look.init", "run.init", "walk.enter", "look.enter",
                                             "walk.perform", "look.perform", "quiet.decide", "see.decide",
                                             "walk.exit", "look.exit", "run.enter"}));
    EXPECT_EQ(brain->currentStateName(), "Chase");
}

TEST_F(BrainTest, EnteringAStateClearsIsDoneActionAndAnUnknownStateChangesNothing) {
    GameObject* o = engine.scene().CreateObject("Boss");
    auto* brain = o->AddComponent<AIBrain>();
    LogAction* think = Action(*o, "think");
    brain->AddAction("Think", think);
    brain->AddState("Attack");
    engine.Step(0.02f);
    think->isDoneAction = true;
    // The refused transition must leave the current state alone and also keep its done flag, which
    // a real entry would clear.
    EXPECT_FALSE(brain->TransitionToState("Nowhere"));
    EXPECT_EQ(brain->currentStateName(), "Think");
    EXPECT_TRUE(think->isDoneAction);
    // Leaves and comes back, so that Think is entered afresh: its action is no longer done and is
    // in progress again.
    brain->TransitionToState("Attack");
    brain->TransitionToState("Think");
    EXPECT_FALSE(think->isDoneAction);
    EXPECT_TRUE(think->ActionInProgress);
}

TEST_F(BrainTest, ATransitionFromInsideAnActionDropsTheRestOfTheOldStatesTick) {
    GameObject* o = engine.scene().CreateObject("Guard");
    auto* brain = o->AddComponent<AIBrain>();
    LogAction* first = Action(*o, "first");
    first->onPerform = [&] { brain->TransitionToState("Shoot"); };
    brain->AddAction("Patrol", first);
    brain->AddAction("Patrol", Action(*o, "second"));
    // Answers true, so if the old state's transitions were still evaluated after the action, the
    // brain would end up in Chase.
    brain->AddTransition("Patrol", {Decision(*o, "never", true), "Chase", ""});
    brain->AddAction("Shoot", Action(*o, "aim"));
    brain->AddState("Chase");
    // Called by hand so that the init and enter entries are written now and cleared below, leaving
    // just the tick in the log.
    brain->Initialize();
    log.clear();
    engine.Step(0.02f);
    // The transition happens inside first's perform, so both Patrol actions get their exit at
    // once. "second.perform" and "never.decide" are missing because the rest of that tick is
    // dropped, and "aim" does not perform yet.
    EXPECT_EQ(log, (std::vector<std::string>{"first.perform", "first.exit", "second.exit", "aim.enter"}));
    EXPECT_EQ(brain->currentStateName(), "Shoot");
}

// A bullet hits one enemy; its hit handler sends a neighbour's brain to "Chase" while that neighbour's
// own tick is running further down the same frame, and sends its own brain away mid-damage.
TEST_F(BrainTest, ATransitionFromAnotherBrainsDamageHandlerIsTakenAtOnce) {
    Character* hit = MakeCharacter("Hit", {0, 0}, CharacterType::AI, Layers::Enemy);
    Character* near = MakeCharacter("Near", {2, 0}, CharacterType::AI, Layers::Enemy);
    auto* hitBrain = hit->gameObject().AddComponent<AIBrain>();
    auto* nearBrain = near->gameObject().AddComponent<AIBrain>();
    hitBrain->AddAction("Idle", Action(hit->gameObject(), "hit.idle"));
    hitBrain->AddAction("Chase", Action(hit->gameObject(), "hit.chase"));
    nearBrain->AddAction("Idle", Action(near->gameObject(), "near.idle"));
    nearBrain->AddAction("Chase", Action(near->gameObject(), "near.chase"));
    // The handler moves the neighbour first and the hit character second, which fixes the order of
    // the last four log entries.
    hit->health()->OnHit.SetOnlyListener([&](int, GameObject*) {
        nearBrain->TransitionToState("Chase");
        hitBrain->TransitionToState("Chase");
    });
    // The hit lands from inside the near brain's own action, as a bullet's trigger might mid-frame.
    auto* shooter = static_cast<LogAction*>(nearBrain->FindState("Idle")->actions[0].Get());
    // The chain runs in one call stack: the near brain's tick performs this action, the damage
    // raises OnHit, and the handler switches both brains before the action returns.
    shooter->onPerform = [&] { hit->health()->Damage(1, &near->gameObject()); };
    engine.Step(0.02f);
    EXPECT_EQ(hitBrain->currentStateName(), "Chase");
    EXPECT_EQ(nearBrain->currentStateName(), "Chase");
    // Just the last four entries matter; the ones before them come from starting up and from the
    // idle actions.
    const std::vector<std::string> tail(log.end() - 4, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"near.idle.exit", "near.chase.enter", "hit.idle.exit",
                                              "hit.chase.enter"}));
    log.clear();
    engine.Step(0.02f);
    // Each brain performs its new state exactly once in the next frame, with nothing left over
    // from Idle.
    EXPECT_EQ(log, (std::vector<std::string>{"hit.chase.perform", "near.chase.perform"}));
}

TEST_F(BrainTest, ADeadCharactersBrainStopsTicking) {
    Character* c = MakeCharacter("Dead", {0, 0}, CharacterType::AI, Layers::Enemy);
    auto* brain = c->gameObject().AddComponent<AIBrain>();
    brain->AddAction("Idle", Action(c->gameObject(), "idle"));
    c->health()->deathAction = DeathAction::Nothing;
    // A first frame while alive gets the init and enter entries out of the way.
    engine.Step(0.02f);
    c->health()->Kill();
    // Cleared after the kill, so that whatever is logged afterwards could come just from a tick of
    // the dead character's brain.
    log.clear();
    engine.Step(0.02f);
    EXPECT_TRUE(log.empty());
}

class BrainFactoryTest : public BrainTest {
protected:
    // The registered makers go through the fixture's helpers, so components built from JSON write
    // to the same log as those made by hand.
    BrainFactoryTest() {
        // The explicit return type is needed because the lambda returns both a null pointer and a
        // LogAction pointer. The type check comes first because value() throws when the stored
        // name is not a string.
        factory.RegisterAction("Log", [this](GameObject& o, const nlohmann::json& p) -> AIAction* {
            if (p.contains("name") && !p["name"].is_string()) return nullptr;
            return Action(o, p.value("name", std::string("log")));
        });
        factory.RegisterDecision("Flag", [this](GameObject& o, const nlohmann::json& p) -> AIDecision* {
            return Decision(o, p.value("name", std::string("flag")), p.value("answer", false));
        });
    }
    AIBrainFactory factory;
};

TEST_F(BrainFactoryTest, BuildsStatesFromDataAndSharesEntriesById) {
    // The decision "see" is described in full under Patrol and referred to by its id alone under
    // Chase, without params.
    const char* text = R"({
      "decisionFrequency": 0,
      "states": [
        {"name": "Patrol", "actions": [{"type": "Log", "params": {"name": "walk"}}],
         "transitions": [{"decision": {"type": "Flag", "id": "see", "params": {"name": "see", "answer": true}},
                          "true": "Chase"}]},
        {"name": "Chase", "actions": [{"type": "Log", "params": {"name": "run"}, "id": "run"}],
         "transitions": [{"decision": {"type": "Flag", "id": "see"}, "false": "Patrol"}]}
      ]})";
    GameObject* o = engine.scene().CreateObject("Enemy");
    std::string error;
    AIBrain* brain = factory.BuildFromText(*o, text, &error);
    ASSERT_NE(brain, nullptr) << error;
    // Two transitions use the decision but one component exists, so the second mention of the id
    // reused the first.
    EXPECT_EQ(o->GetComponents<FlagDecision>().size(), 1u);
    engine.Step(0.02f);
    // The shared decision answers true, which takes Patrol to Chase in the first tick.
    EXPECT_EQ(brain->currentStateName(), "Chase");
}

TEST_F(BrainFactoryTest, BadDescriptionsNameTheFaultAndAddNothing) {
    struct Case {
        const char* text;
        // A fragment that must occur in the error text, so the wording around it may change.
        const char* message;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"states": []})", "states must be a non-empty list"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "used twice"},
        {R"({"states": [{"name": "A", "actions": [{"type": "Fly"}]}]})", "state 'A': actions[0].type 'Fly'"},
        {R"({"states": [{"name": "A", "transitions": [{"decision": {"type": "Flag"}, "true": "B"}]}]})",
         "names no state: 'B'"},
        {R"({"states": [{"name": "A", "transitions": [{"true": "A"}]}]})", "needs a decision"},
        {R"({"actionsFrequency": "fast", "states": [{"name": "A"}]})", "actionsFrequency must be a number"},
    };
    for (const Case& c : cases) {
        // A fresh object for each row, so the checks for leftovers below concern this description
        // alone.
        GameObject* o = engine.scene().CreateObject("Enemy");
        std::string error;
        EXPECT_EQ(factory.BuildFromText(*o, c.text, &error), nullptr) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
        EXPECT_EQ(o->GetComponent<AIBrain>(), nullptr);
        // Asks for the base type, so an action of whatever derived type would be found.
        EXPECT_TRUE(o->GetComponents<AIAction>().empty());
    }
}

}  // namespace
}  // namespace ks::test
