#include "combat/ProjectileDamageOnTouch.h"

void ProjectileDamageOnTouch::SetShooterSide(const ks::GameObject* shooter) {
    targetLayerMask = shooter ? baseTargetLayerMask.Without(shooter->layer) : baseTargetLayerMask;
}
