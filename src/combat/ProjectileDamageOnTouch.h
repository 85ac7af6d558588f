#pragma once
#include "platform/framework/DamageOnTouch.h"

// The damage a shot carries to what it hits: on top of the amount, whether the shot found the head
// and how much of the target's armour it ignores. The damage rule of the hit character reads both.
class ProjectileDamageOnTouch : public ks::DamageOnTouch {
public:
    // Set by the firing weapon for each shot: the damage is tripled when true.
    bool isHeadShot = false;
    // Percentage of the target's armour that this shot ignores (0..100).
    float percentAmorPenetration = 0.0f;
    // The layers this shot may hurt before its owner's side is taken out (see SetShooterSide).
    ks::LayerMask baseTargetLayerMask = ks::LayerMask::All();

    // Pools are shared by every shooter of a weapon kind, so each new owner sets which side the shot
    // is on: it hurts baseTargetLayerMask except the owner's own layer. Null restores the base mask.
    void SetShooterSide(const ks::GameObject* shooter);
};
