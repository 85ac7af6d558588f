/*
 * Looks up the renderer on its own object at start and disables it, doing nothing when there is
 * none.
 */
#include "map/HideTilemapColliderOnPlay.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void HideTilemapColliderOnPlay::Start() {
    colliderRenderer = gameObject().GetComponent<ks::Renderer>();
    if (ks::Renderer* r = colliderRenderer.Get()) r->SetEnabled(false);
}
