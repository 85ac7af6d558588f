#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class CharacterMovement;
}
class IceCube;

// The slow a character takes from the ice patches it stands in, kept on the character so that
// overlapping patches share one base speed: taken when it steps on the first patch, slowed by the
// strongest patch it is in, given back when it is in none (or the last patch melts under it).
class IceSlow : public ks::Behaviour {
public:
    // The movement slowed, and its speed before any patch.
    ks::Ref<ks::CharacterMovement> movement;
    float baseSpeed = 0.0f;

    // The slow of `movement`'s object, made on first use.
    static IceSlow* For(ks::CharacterMovement& movement);

    // `patch` (slowing to `slowPercent` of the base speed) has the character in it.
    void Enter(IceCube& patch, float slowPercent);
    // `patch` no longer has the character in it.
    void Leave(IceCube& patch);
    bool IsIn(const IceCube& patch) const;
    bool IsOnIce() const { return !patches_.empty(); }

    void OnDestroy() override;

private:
    struct In {
        ks::Ref<IceCube> patch;
        float percent;
    };
    void Apply();

    std::vector<In> patches_;
};
