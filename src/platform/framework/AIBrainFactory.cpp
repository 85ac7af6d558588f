/*
 * Turns a JSON description into states, actions and decisions on an object's brain. Control runs
 * in two passes: Validate walks the description and returns the first problem as text, or an empty
 * string for success, and only then does Build touch the object. The building pass reads fields
 * without checking their shape, so a new field needs its check in the first pass. Two maps that
 * live for one Build call let entries with the same key share a component.
 */
#include "platform/framework/AIBrainFactory.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/framework/AIBrain.h"

namespace ks {

namespace {

using json = nlohmann::json;

std::string Where(const std::string& state, const std::string& field) {
    return "state '" + state + "': " + field;
}

// The sharing key of an entry: its id, else its type.
std::string KeyOf(const json& entry) {
    // Needs an entry that CheckEntry has passed, because the type is read below without a test.
    if (entry.contains("id") && entry["id"].is_string()) return entry["id"].get<std::string>();
    return entry["type"].get<std::string>();
}

// Returns a reference into the entry or to one static empty object, so a maker gets an object even
// when params is absent.
const json& ParamsOf(const json& entry) {
    static const json kEmpty = json::object();
    auto it = entry.find("params");
    return it == entry.end() ? kEmpty : *it;
}

// Shape is checked before registration. The caller's known flag is also false for a malformed
// type, so the shape messages must come first, and by the last test the type can be read as a
// string.
std::string CheckEntry(const json& entry, const std::string& where, bool known) {
    if (!entry.is_object()) return where + " must be an object";
    if (!entry.contains("type") || !entry["type"].is_string()) return where + ".type must be a string";
    if (entry.contains("id") && !entry["id"].is_string()) return where + ".id must be a string";
    if (entry.contains("params") && !entry["params"].is_object()) return where + ".params must be an object";
    if (!known) return where + ".type '" + entry["type"].get<std::string>() + "' is not registered";
    return {};
}

std::string CheckTransition(const json& tr, const std::string& where, const std::set<std::string>& names,
                            const AIBrainFactory& factory) {
    if (!tr.is_object() || !tr.contains("decision")) return where + " needs a decision";
    const json& d = tr["decision"];
    // The order matters: a const lookup needs the key to exist, and reading a type that is not a
    // string would throw.
    const bool known = d.is_object() && d.contains("type") && d["type"].is_string() &&
                       factory.HasDecision(d["type"].get<std::string>());
    if (std::string e = CheckEntry(d, where + ".decision", known); !e.empty()) return e;
    for (const char* side : {"true", "false"}) {
        if (!tr.contains(side)) continue;
        if (!tr[side].is_string()) return where + "." + side + " must be a state name";
        const std::string target = tr[side].get<std::string>();
        // Build turns an absent side into an empty name, so both pass here and mean staying in the
        // state.
        if (!target.empty() && !names.count(target))
            return where + "." + side + " names no state: '" + target + "'";
    }
    return {};
}

// Relies on Validate having checked the name. Absent lists are accepted, and the first bad entry
// ends the search.
std::string CheckState(const json& st, size_t index, const std::set<std::string>& names,
                       const AIBrainFactory& factory) {
    const std::string name = st["name"].get<std::string>();
    if (st.contains("actions")) {
        if (!st["actions"].is_array()) return Where(name, "actions must be a list");
        for (size_t i = 0; i < st["actions"].size(); ++i) {
            const json& a = st["actions"][i];
            const bool known = a.is_object() && a.contains("type") && a["type"].is_string() &&
                               factory.HasAction(a["type"].get<std::string>());
            if (std::string e = CheckEntry(a, Where(name, "actions[" + std::to_string(i) + "]"), known);
                !e.empty())
                return e;
        }
    }
    if (st.contains("transitions")) {
        if (!st["transitions"].is_array()) return Where(name, "transitions must be a list");
        for (size_t i = 0; i < st["transitions"].size(); ++i)
            if (std::string e =
                    CheckTransition(st["transitions"][i],
                                    Where(name, "transitions[" + std::to_string(i) + "]"), names, factory);
                !e.empty())
                return e;
    }
    (void)index;
    return {};
}

}  // namespace

std::string AIBrainFactory::Validate(const json& description) const {
    if (!description.is_object()) return "a brain description must be an object";
    for (const char* f : {"actionsFrequency", "decisionFrequency"})
        if (description.contains(f) && !description[f].is_number())
            return std::string(f) + " must be a number";
    if (!description.contains("states") || !description["states"].is_array() || description["states"].empty())
        return "states must be a non-empty list";
    // Names are gathered in a loop of their own so that a transition can point forward: Patrol may
    // name Chase although Chase comes later in the list. The set also catches duplicates, which
    // AddState would merge into one state.
    std::set<std::string> names;
    const json& states = description["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        const json& st = states[i];
        if (!st.is_object() || !st.contains("name") || !st["name"].is_string() ||
            st["name"].get<std::string>().empty())
            return "states[" + std::to_string(i) + "].name must be a non-empty string";
        if (!names.insert(st["name"].get<std::string>()).second)
            return "states[" + std::to_string(i) + "].name '" + st["name"].get<std::string>() +
                   "' is used twice";
    }
    for (size_t i = 0; i < states.size(); ++i)
        if (std::string e = CheckState(states[i], i, names, *this); !e.empty()) return e;
    return {};
}

AIBrain* AIBrainFactory::BuildFromText(GameObject& object, const std::string& text,
                                       std::string* error) const {
    // With exceptions turned off, bad text yields a discarded value instead of a throw.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "the brain description is not valid JSON";
        return nullptr;
    }
    return Build(object, parsed, error);
}

AIBrain* AIBrainFactory::Build(GameObject& object, const json& description, std::string* error) const {
    if (std::string e = Validate(description); !e.empty()) {
        if (error) *error = e;
        return nullptr;
    }
    // A brain already on the object is reused. AddState returns an existing state of the same
    // name, so the new entries are appended to that state's lists.
    AIBrain* brain = object.GetComponent<AIBrain>();
    if (!brain) brain = object.AddComponent<AIBrain>();
    brain->actionsFrequency = description.value("actionsFrequency", 0.0f);
    brain->decisionFrequency = description.value("decisionFrequency", 0.0f);
    // Separate maps let an action and a decision use the same id without clashing.
    std::map<std::string, AIAction*> actions;
    std::map<std::string, AIDecision*> decisions;
    for (const json& st : description["states"]) {
        const std::string name = st["name"].get<std::string>();
        // Added in list order, even for a state without entries, because the first state added is
        // the start.
        brain->AddState(name);
        // The loop runs over a temporary copy that lives until the loop ends, so a maker must copy
        // any params it wants to keep.
        for (const json& a : st.value("actions", json::array())) {
            // A reference to the map slot, so the assignment below also stores the new component.
            // If two states list MovePatrol without an id, the first entry makes it and the second
            // finds the slot filled; the second entry's params are then not used.
            AIAction*& made = actions[KeyOf(a)];
            if (!made) made = actions_.at(a["type"].get<std::string>())(object, ParamsOf(a));
            if (!made) {
                if (error) *error = Where(name, "action '" + KeyOf(a) + "' rejected its params");
                return nullptr;
            }
            // A label set by the maker is kept.
            if (made->label.empty()) made->label = KeyOf(a);
            brain->AddAction(name, made);
        }
        for (const json& tr : st.value("transitions", json::array())) {
            const json& d = tr["decision"];
            // Decisions are shared in the same way, but the transition is built anew for each
            // entry, so one decision can lead to different states.
            AIDecision*& made = decisions[KeyOf(d)];
            if (!made) made = decisions_.at(d["type"].get<std::string>())(object, ParamsOf(d));
            if (!made) {
                if (error) *error = Where(name, "decision '" + KeyOf(d) + "' rejected its params");
                return nullptr;
            }
            if (made->label.empty()) made->label = KeyOf(d);
            brain->AddTransition(name, AITransition{Ref<AIDecision>(made), tr.value("true", std::string()),
                                                    tr.value("false", std::string())});
        }
    }
    return brain;
}

}  // namespace ks
