#include "presentation/ToggleHeightLevel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void ToggleHeightLevel::OnTriggerExit2D(ks::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    ks::Transform& player = other->gameObject().transform();
    ks::Transform* parent = player.parent();
    if (!parent || parent->localZ() == height) return;
    for (auto& o : enableCollider)
        if (ks::GameObject* g = o.Get()) g->SetActive(true);
    for (auto& o : disableCollider)
        if (ks::GameObject* g = o.Get()) g->SetActive(false);
    // The parent moves to where the player stands; the player keeps its place in the world.
    const ks::Vec2 at = player.position();
    parent->SetPosition(at);
    parent->SetLocalZ(height);
    player.SetPosition(at);
}
