#include "combat/ProjectileDamageOnTouch.h"

void ProjectileDamageOnTouch::SetShooterSide(const ks::GameObject* shooter) {
    if (!shooter) {
        targetLayerMask = baseTargetLayerMask;
        return;
    }
    targetLayerMask = baseTargetLayerMask.Without(shooter->layer);
    // Enemies and bosses are one side: their shots spare each other.
    if (shooter->layer == ks::Layers::Enemy || shooter->layer == ks::Layers::Boss)
        targetLayerMask = targetLayerMask.Without(ks::Layers::Enemy).Without(ks::Layers::Boss);
}
