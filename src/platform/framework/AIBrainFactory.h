#pragma once
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ks {

class AIAction;
class AIBrain;
class AIDecision;
class GameObject;

// Makes brains from data. The game registers its action and decision types by name; a brain
// description names, for each state, its actions and its transitions:
//
//   { "actionsFrequency": 0, "decisionFrequency": 0,
//     "states": [ { "name": "Patrol", "actions": [ { "type": "MovePatrol" } ],
//                   "transitions": [ { "decision": { "type": "SeeTarget" }, "true": "Chase" } ] } ] }
//
// Each entry may carry "params" (handed to the maker) and "id"; entries with the same id (or, without
// one, the same type) share one component, so one decision can guard several states. Build checks the
// whole description before it changes anything: an unknown type, a transition to a missing state or
// a malformed entry gives a message naming the state and field, and changes nothing. A maker that
// rejects its params stops the build with a message naming the entry.
class AIBrainFactory {
public:
    // Adds the component to the object, sets it from params and returns it (null on bad params).
    using ActionMaker = std::function<AIAction*(GameObject&, const nlohmann::json& params)>;
    using DecisionMaker = std::function<AIDecision*(GameObject&, const nlohmann::json& params)>;

    void RegisterAction(const std::string& type, ActionMaker maker) { actions_[type] = std::move(maker); }
    void RegisterDecision(const std::string& type, DecisionMaker maker) {
        decisions_[type] = std::move(maker);
    }
    bool HasAction(const std::string& type) const { return actions_.count(type) != 0; }
    bool HasDecision(const std::string& type) const { return decisions_.count(type) != 0; }

    // Adds a brain (or fills the one there) on `object` from `description`. Null and `error` filled
    // when the description is wrong.
    AIBrain* Build(GameObject& object, const nlohmann::json& description, std::string* error) const;
    // Parses JSON text first; a parse error is reported the same way.
    AIBrain* BuildFromText(GameObject& object, const std::string& text, std::string* error) const;
    // Checks a description without building (empty result: fine).
    std::string Validate(const nlohmann::json& description) const;

private:
    std::map<std::string, ActionMaker> actions_;
    std::map<std::string, DecisionMaker> decisions_;
};

}  // namespace ks
