/*
 * Ties the type names written in brain files to the components they create. The Register functions
 * pass a name and a list of settable fields to Action or Decision, which store a maker in the
 * factory. When the factory calls it, Make checks the entry's params against the list, adds the
 * component to the game object and copies the values in. AIBrainCheck validates with the shared
 * Factory and AITemplates builds with it, so both go by the same names.
 */
#include "ai/AIRegistry.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ai/AIActionCallTroop.h"
#include "ai/AIActionDoNothing.h"
#include "ai/AIActionLookAround.h"
#include "ai/AIActionMoveBackPatrol.h"
#include "ai/AIActionMoveBackToPos.h"
#include "ai/AIActionMovePatrol2D.h"
#include "ai/AIActionMoveRandomly2D.h"
#include "ai/AIActionMoveToPosition2D.h"
#include "ai/AIActionMoveToPositionRandomly.h"
#include "ai/AIActionShoot.h"
#include "ai/AIDecisionAtkRange.h"
#include "ai/AIDecisionDetectTargetConeOfVision2D.h"
#include "ai/AIDecisionFindPathDone.h"
#include "ai/AIDecisionGetHit.h"
#include "ai/AIDecisionLostTarget.h"
#include "ai/AIDecisionPlayerDeath.h"
#include "ai/AIDecisionSearchDone.h"
#include "ai/AIDecisonSniperHear.h"
#include "ai/AI_DecisionAttack.h"
#include "ai/AI_DecisionToThink.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

using json = nlohmann::json;

// The params a brain file may set on one kind of component: each key names a field.
template <class T>
struct Field {
    // Only the pointer is kept, so the text must outlive the factory, as the string literals below
    // do.
    const char* key;
    // The type held here selects both the JSON type Fits accepts and the conversion in Set; a new
    // field type needs a case in both.
    std::variant<float T::*, int T::*, std::string T::*> member;
};

// A float field takes any JSON number, so 1 fits ReactionTime. An int field takes integers only: 3
// fits RangeSpaw, 3.0 does not.
template <class T>
bool Fits(const Field<T>& f, const json& v) {
    if (std::holds_alternative<std::string T::*>(f.member)) return v.is_string();
    if (std::holds_alternative<int T::*>(f.member)) return v.is_number_integer();
    return v.is_number();
}

// The variant holds one pointer, so one of the three lines writes. Fits must have passed first,
// because get throws on a value of another kind.
template <class T>
void Set(T& t, const Field<T>& f, const json& v) {
    if (auto* m = std::get_if<float T::*>(&f.member)) t.*(*m) = v.get<float>();
    if (auto* m = std::get_if<int T::*>(&f.member)) t.*(*m) = v.get<int>();
    if (auto* m = std::get_if<std::string T::*>(&f.member)) t.*(*m) = v.get<std::string>();
}

// Adds a T after checking every param: an unknown key or a value of the wrong type rejects the
// entry (a typo in a brain file must not pass as a default) and adds nothing.
template <class T, class Base>
Base* Make(ks::GameObject& o, const json& params, const std::vector<Field<T>>& fields) {
    for (auto it = params.begin(); it != params.end(); ++it) {
        bool known = false;
        for (const Field<T>& f : fields)
            if (it.key() == f.key) known = Fits(f, it.value());
        if (!known) return nullptr;
    }
    // The values are set after the component is added, so whatever runs inside AddComponent sees
    // the field defaults. A key left out of params keeps its default.
    T* made = o.AddComponent<T>();
    for (const Field<T>& f : fields)
        if (auto it = params.find(f.key); it != params.end()) Set(*made, f, *it);
    return made;
}

// The stored lambda owns the field list, because it is called after Action has returned.
template <class T>
void Action(ks::AIBrainFactory& factory, const char* type, std::vector<Field<T>> fields = {}) {
    factory.RegisterAction(type, [fields = std::move(fields)](ks::GameObject& o, const json& p) {
        return Make<T, ks::AIAction>(o, p, fields);
    });
}

template <class T>
void Decision(ks::AIBrainFactory& factory, const char* type, std::vector<Field<T>> fields = {}) {
    factory.RegisterDecision(type, [fields = std::move(fields)](ks::GameObject& o, const json& p) {
        return Make<T, ks::AIDecision>(o, p, fields);
    });
}

}  // namespace

void AIRegistry::RegisterAll(ks::AIBrainFactory& factory) {
    RegisterCombat(factory);
    RegisterMovement(factory);
    RegisterDecisions(factory);
}

const ks::AIBrainFactory& AIRegistry::Factory() {
    // Registering needs a mutable factory while the kept one is const, hence the lambda. A
    // function-local static is initialised once, even if several threads arrive together.
    static const ks::AIBrainFactory factory = [] {
        ks::AIBrainFactory f;
        RegisterAll(f);
        return f;
    }();
    return factory;
}

void AIRegistry::RegisterCombat(ks::AIBrainFactory& factory) {
    // The one entry whose name is not its class name: brain files must write "Shoot".
    Action<AIActionShoot>(factory, "Shoot", {{"ReactionTime", &AIActionShoot::ReactionTime}});
    Action<AIActionCallTroop>(
        factory, "AIActionCallTroop",
        {{"RangeCommand", &AIActionCallTroop::RangeCommand}, {"nameState", &AIActionCallTroop::nameState}});
}

void AIRegistry::RegisterMovement(ks::AIBrainFactory& factory) {
    Action<AIActionMoveRandomly2D>(factory, "AIActionMoveRandomly2D");
    Action<AIActionMoveToPositionRandomly>(factory, "AIActionMoveToPositionRandomly",
                                           {{"RangeSpaw", &AIActionMoveToPositionRandomly::RangeSpaw}});
    Action<AIActionMoveToPosition2D>(factory, "AIActionMoveToPosition2D",
                                     {{"SpeedUp", &AIActionMoveToPosition2D::SpeedUp},
                                      {"TimeInState", &AIActionMoveToPosition2D::TimeInState},
                                      {"WarningSeconds", &AIActionMoveToPosition2D::WarningSeconds}});
    // An entry without a field list takes no params: a single key makes Make return null.
    Action<AIActionLookAround>(factory, "AIActionLookAround");
    Action<AIActionDoNothing>(factory, "AIActionDoNothing");
    Action<AIActionMovePatrol2D>(factory, "AIActionMovePatrol2D");
    Action<AIActionMoveBackPatrol>(factory, "AIActionMoveBackPatrol");
    Action<AIActionMoveBackToPos>(factory, "AIActionMoveBackToPos");
}

void AIRegistry::RegisterDecisions(ks::AIBrainFactory& factory) {
    Decision<AIDecisionAtkRange>(factory, "AIDecisionAtkRange",
                                 {{"Attack_Range", &AIDecisionAtkRange::Attack_Range}});
    // ObstacleMask is not listed, so a brain file cannot change it.
    Decision<AIDecisionLostTarget>(factory, "AIDecisionLostTarget");
    Decision<AIDecisionPlayerDeath>(factory, "AIDecisionPlayerDeath");
    Decision<AIDecisionGetHit>(factory, "AIDecisionGetHit", {{"TimeDelay", &AIDecisionGetHit::TimeDelay}});
    Decision<AIDecisionFindPathDone>(factory, "AIDecisionFindPathDone");
    Decision<AIDecisionSearchDone>(factory, "AIDecisionSearchDone");
    Decision<AIDecisonSniperHear>(factory, "AIDecisonSniperHear");
    Decision<AIDecisionDetectTargetConeOfVision2D>(factory, "AIDecisionDetectTargetConeOfVision2D");
    Decision<AIDecisionDetectTargetConeOfVision2D_Boom>(factory, "AIDecisionDetectTargetConeOfVision2D_Boom");
    // The file's key is "action" while the member is actionLabel; the key is what brain files
    // depend on, so the member can be renamed freely.
    Decision<AI_DecisionToThink>(factory, "AI_DecisionToThink",
                                 {{"action", &AI_DecisionToThink::actionLabel}});
    Decision<AI_DecisionAttack>(
        factory, "AI_DecisionAttack",
        {{"action", &AI_DecisionAttack::actionLabel}, {"index", &AI_DecisionAttack::index}});
}
