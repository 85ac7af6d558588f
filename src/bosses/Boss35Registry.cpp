/*
 * Binds eight attack names to factories that turn one brain entry's JSON params into an action
 * component on the boss. When an entry is built, Make checks its keys, runs the wiring function on
 * a throwaway action, and only if nothing failed adds the real component and wires that one the
 * same way. Params does the lookups and keeps one sticky failure flag, so a single bad field
 * refuses the whole entry. Params are resolved against the boss's children at that moment, so
 * those pieces must be built before the brain is read.
 */
#include "bosses/Boss35Registry.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "bosses/BossCalculators.h"
#include "bosses/BossController.h"
#include "bosses/boss3/AI_Action_Boss3_Lazer.h"
#include "bosses/boss3/AI_Action_Boss3_MachineGun.h"
#include "bosses/boss3/AI_Action_Boss3_Tentacle.h"
#include "bosses/boss3/Boss3Attacks.h"
#include "bosses/boss3/Boss3_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_Dash.h"
#include "bosses/boss5/AI_Action_Boss5_Ice.h"
#include "bosses/boss5/AI_Action_Boss5_MachineGun.h"
#include "bosses/boss5/AI_Action_Boss5_Rocket.h"
#include "bosses/boss5/AI_Action_Boss5_Run.h"
#include "bosses/boss5/Boss5Attacks.h"
#include "bosses/boss5/Boss5_IceCicle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/AIBrainFactory.h"

namespace {

using json = nlohmann::json;

// Reads the params of one entry: only `keys` are allowed; a child named by a param must exist.
class Params {
public:
    // Missing params (JSON null) count as an empty set and pass, while an array, a string or a
    // number is refused at once. The JSON is held by reference, so a Params must not outlive the
    // entry it reads.
    Params(ks::GameObject& boss, const json& p, std::set<std::string> keys) : boss_(boss), p_(p) {
        if (!p_.is_null() && !p_.is_object()) ok_ = false;
        if (p_.is_object())
            for (auto it = p_.begin(); it != p_.end(); ++it)
                if (!keys.count(it.key())) ok_ = false;
    }
    bool ok() const { return ok_; }

    // An absent key gives null without failing, since each child is optional. A value that is not
    // a string, or a name the boss's transform does not find, fails the entry.
    ks::GameObject* Child(const char* key) {
        auto it = p_.is_object() ? p_.find(key) : p_.end();
        if (!p_.is_object() || it == p_.end()) return nullptr;
        if (!it->is_string()) return Fail();
        ks::Transform* t = boss_.transform().Find(it->get<std::string>());
        return t ? &t->gameObject() : Fail();
    }
    // The list keeps the order of the JSON array. The first bad name ends the loop with a partial
    // list, which goes no further than the throwaway action because the entry has already failed.
    std::vector<ks::Ref<ks::GameObject>> Children(const char* key) {
        std::vector<ks::Ref<ks::GameObject>> out;
        auto it = p_.is_object() ? p_.find(key) : p_.end();
        if (!p_.is_object() || it == p_.end()) return out;
        if (!it->is_array()) return Fail(), out;
        for (const json& name : *it) {
            ks::Transform* t = name.is_string() ? boss_.transform().Find(name.get<std::string>()) : nullptr;
            if (!t) return Fail(), out;
            out.emplace_back(&t->gameObject());
        }
        return out;
    }
    // An absent key leaves `out` at the action's own default.
    void Float(const char* key, float& out) {
        auto it = p_.is_object() ? p_.find(key) : p_.end();
        if (!p_.is_object() || it == p_.end()) return;
        // Written as "not above zero" so that a NaN is refused along with zero and negatives: 0.5
        // passes, 0 does not.
        if (!it->is_number() || !(it->get<float>() > 0.0f)) {
            Fail();
            return;
        }
        out = it->get<float>();
    }
    // Null has two meanings here: the key was absent, which is fine, or the child was missing or
    // has no T, which fails the entry.
    template <class T>
    T* Component(const char* key) {
        ks::GameObject* o = Child(key);
        if (!o) return nullptr;
        T* c = o->GetComponent<T>();
        return c ? c : (Fail(), nullptr);
    }

private:
    // Returns null so that a lookup can fail and return in one expression. The flag is never set
    // back to true.
    ks::GameObject* Fail() {
        ok_ = false;
        return nullptr;
    }
    ks::GameObject& boss_;
    const json& p_;
    bool ok_ = true;
};

// Adds the action only when its params were sound.
template <class T, class Wire>
ks::AIAction* Make(ks::GameObject& boss, const json& p, std::set<std::string> keys, Wire wire) {
    // The params are tried on a loose copy first, so a rejected entry adds nothing to the boss.
    Params in(boss, p, std::move(keys));
    // This copy belongs to no object, so the wiring function must not reach for the action's
    // owner; it uses the boss captured by its lambda instead.
    T probe;
    wire(probe, in);
    if (!in.ok()) return nullptr;
    T* made = boss.AddComponent<T>();
    // The second run reads the same params against the same boss, so it finds what the first run
    // found. A wiring function must therefore be repeatable and only fill fields.
    wire(*made, in);
    return made;
}

// Asks the boss's controller at each use, so a boss that turns crazy mid-fight is seen at once.
std::function<bool()> CrazyOf(ks::GameObject& boss) {
    // The closure is stored in the action and called later, so it holds a Ref and looks the boss
    // up on each call. A boss that is gone, or has no controller, counts as not crazy.
    ks::Ref<ks::GameObject> ref(&boss);
    return [ref] {
        ks::GameObject* o = ref.Get();
        const BossController* c = o ? BossController::Find(*o) : nullptr;
        return c && c->isCrazyUp();
    };
}

}  // namespace

// Each closure captures its attack records by value, so the caller's records may go away once this
// returns, and later changes to them do not reach the actions.
void Boss35Registry::Register(ks::AIBrainFactory& f, const Boss3Attacks& b3, const Boss5Attacks& b5) {
    f.RegisterAction("AI_Action_Boss3_Lazer", [b3](ks::GameObject& o, const json& p) {
        // The key set and the wiring must agree: a key that is read below but not listed here
        // would be refused by the Params constructor before the wiring runs.
        return Make<AI_Action_Boss3_Lazer>(o, p, {"beam", "effect"},
                                           [&](AI_Action_Boss3_Lazer& a, Params& in) {
                                               a.LazerData = b3.lazer;
                                               a.isCrazy = CrazyOf(o);
                                               a.LazerCollider = in.Child("beam");
                                               a.Partical_Lazer = in.Child("effect");
                                           });
    });
    f.RegisterAction("AI_Action_Boss3_MachineGun", [b3](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss3_MachineGun>(
            o, p, {"left", "right"}, [&](AI_Action_Boss3_MachineGun& a, Params& in) {
                a.dataMachineGun = b3.machineGun;
                a.isCrazy = CrazyOf(o);
                // The named child must carry a Boss3_Rocket, as LauncherLeft and LauncherRight
                // built by Boss35Parts do.
                a.positionShootLeftGun = in.Component<Boss3_Rocket>("left");
                a.positionShootRighttGun = in.Component<Boss3_Rocket>("right");
            });
    });
    f.RegisterAction("AI_Action_Boss3_Tentacle", [b3](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss3_Tentacle>(o, p, {"warnings", "tentacles"},
                                              [&](AI_Action_Boss3_Tentacle& a, Params& in) {
                                                  a.Data = b3.tentacle;
                                                  a.isCrazy = CrazyOf(o);
                                                  a.AlertObject = in.Children("warnings");
                                                  a.Tentacles = in.Children("tentacles");
                                              });
    });
    f.RegisterAction("AI_Action_Boss5_Run", [](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss5_Run>(o, p, {"SpeedWalk"}, [&](AI_Action_Boss5_Run& a, Params& in) {
            // No record is captured for this action; its one tunable comes from the entry, and a
            // speed of 0 is refused.
            in.Float("SpeedWalk", a.SpeedWalk);
        });
    });
    f.RegisterAction("AI_Action_Boss5_Dash", [b5](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss5_Dash>(o, p, {"area", "effect"}, [&](AI_Action_Boss5_Dash& a, Params& in) {
            a.dataDash = b5.dash;
            a.damageDash = in.Child("area");
            a.Partical_Dash = in.Child("effect");
        });
    });
    f.RegisterAction("AI_Action_Boss5_Ice", [b5](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss5_Ice>(o, p, {"gun"}, [&](AI_Action_Boss5_Ice& a, Params& in) {
            // Two records feed this one action, and both come from the same captured set.
            a.dataMachineGun = b5.iceShards;
            a.dataIce = b5.ice;
            a.positionGun = in.Component<Boss5_IceCicle>("gun");
        });
    });
    f.RegisterAction("AI_Action_Boss5_MachineGun", [b5](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss5_MachineGun>(
            o, p, {"left", "right", "rotateTime"}, [&](AI_Action_Boss5_MachineGun& a, Params& in) {
                a.dataMachineGun = b5.machineGun;
                a.positionShootLeftGun = in.Component<Boss3_Rocket>("left");
                a.positionShootRighttGun = in.Component<Boss3_Rocket>("right");
                in.Float("rotateTime", a.rotateTime);
            });
    });
    f.RegisterAction("AI_Action_Boss5_Rocket", [b5](ks::GameObject& o, const json& p) {
        return Make<AI_Action_Boss5_Rocket>(o, p, {"gunbase", "rockets"},
                                            [&](AI_Action_Boss5_Rocket& a, Params& in) {
                                                a.DataRocket = b5.rocket;
                                                a.Gunbase = in.Child("gunbase");
                                                // One unknown rocket name refuses the whole salvo
                                                // entry, so the list must match the children that
                                                // Boss35Parts builds.
                                                a.Rockets = in.Children("rockets");
                                            });
    });
}
