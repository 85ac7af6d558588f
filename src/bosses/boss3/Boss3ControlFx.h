#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace ks {
class GameObject;
}

// Switches boss 3 to its crazy skin the moment it turns crazy, with a burst effect at the boss. The
// switch happens once: a skeleton without the skin is reported once and left as it is (never an
// effect every frame).
class Boss3ControlFx : public ks::Behaviour {
public:
    std::string CrazySkin = "crazy";
    // Makes the burst effect (inactive); null makes none.
    std::function<ks::GameObject*()> DestroyPartical;
    // Whether the boss is crazy now (its controller answers).
    std::function<bool()> isCrazy;

    void Update() override;

    // True once the skin has been switched (or found missing).
    bool switched() const { return switched_; }

private:
    bool switched_ = false;
};
