#pragma once
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"

namespace ks {

// Dashes the character `dashDistance` world units along `dashDirection` in `dashDuration` seconds,
// stopping at walls. The movement state is Dashing meanwhile and goes back to Idle after.
class CharacterDash2D : public CharacterAbility {
public:
    float dashDistance = 3.0f;
    Vec2 dashDirection{1.0f, 0.0f};
    float dashDuration = 0.2f;

    // Starts a dash (a dash in progress restarts from where the character is).
    void StartDash();
    // Ends a dash early.
    void StopDash();
    bool IsDashing() const { return dashing_; }

    void ProcessAbility() override;
    void OnDeath() override { StopDash(); }

private:
    Vec2 origin_;
    Vec2 travelled_;
    float elapsed_ = 0.0f;
    bool dashing_ = false;
};

}  // namespace ks
