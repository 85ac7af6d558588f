#pragma once
#include "combat/CharacterRotation2D.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/framework/CharacterAbility.h"

namespace ks {
class CharacterHandleWeapon;
}
class DrawCircleBySprite;

// The soldier's move-or-shoot rule, decided every frame from its movement state: walking, it faces
// its way and shows its range ring; standing, it picks the nearest enemy it can hit, turns to it
// and fires until that enemy dies, leaves range or the soldier walks again.
class CharacterKorvaneSoldier : public ks::CharacterAbility {
public:
    ks::Ref<CharacterRotation2D> characterRotation;
    // The rotation mode this ability asked for last.
    CharacterRotation2D::RotationModes currentMode = CharacterRotation2D::RotationModes::None;
    ks::Ref<ks::CharacterHandleWeapon> characterHandleWeapon;
    // May be absent.
    ks::Ref<DrawCircleBySprite> drawCircle;

    // The per-frame switch between walking and shooting.
    void UpdateState();
    // A joystick's value for this soldier. Its idle (0, 0), sent every frame, leaves a walk along a
    // route alone; any other value takes the soldier off the route and walks it that way.
    void SetJoystickInput(ks::Vec2 value);

    void PreInitialization() override;
    void Initialization() override;
    void ProcessAbility() override;
    void OnDeath() override;
    void OnHit() override;

private:
    void EnterWalking();
    void UpdateShooting();
};
