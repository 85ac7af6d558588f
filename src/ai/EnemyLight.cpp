/*
 * Builds the cone light and keeps its tint in step with the alert mark. The mark lives on the
 * enemy's brain and the light on its cone, so either can exist without the other: SetAlert updates
 * whichever is present, while IsAlert reads only the brain.
 */
#include "ai/EnemyLight.h"

#include "level/EnemyBrain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/framework/ConeOfVision2D.h"
#include "platform/render/Light2D.h"

namespace EnemyLight {

void Attach(ks::GameObject& enemy) {
    auto* cone = enemy.GetComponentInChildren<ks::ConeOfVision2D>(true);
    // An enemy that already has a light keeps it, so a repeated call adds no second one.
    if (!cone || cone->visionLight) return;
    // A child of the cone's transform, so the light moves and turns with the vision it draws.
    ks::GameObject* holder = enemy.scene().CreateObject("VisionLight", &cone->transform());
    auto* light = holder->AddComponent<ks::Light2D>();
    light->shape = ks::Light2D::Shape::Cone;
    light->radius = cone->visionRadius;
    light->coneAngle = cone->visionAngle;
    cone->visionLight = light;
    // Takes the tint from the mark already on the brain, so an enemy that was alert before its
    // light existed starts red.
    SetAlert(enemy, IsAlert(enemy));
}

ks::Light2D* LightOf(ks::GameObject& enemy) {
    auto* cone = enemy.GetComponentInChildren<ks::ConeOfVision2D>(true);
    return cone ? cone->visionLight.Get() : nullptr;
}

void SetAlert(ks::GameObject& enemy, bool alert) {
    if (auto* brain = enemy.GetComponent<EnemyBrain>()) brain->lightAlert = alert;
    if (ks::Light2D* light = LightOf(enemy)) light->tint = alert ? kAlert : kCalm;
}

bool IsAlert(const ks::GameObject& enemy) {
    const auto* brain = enemy.GetComponent<EnemyBrain>();
    return brain && brain->lightAlert;
}

}  // namespace EnemyLight
