/*
 * Fades a sprite's alpha from 1 down to 0, in about a second at Speed 1, and then deactivates the
 * object.
 */
#include "combat/FootStep.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void FootStep::OnEnable() {
    if (!Image) Image = gameObject().GetComponent<ks::SpriteRenderer>();
    if (ks::SpriteRenderer* r = Image.Get()) C = r->color;
    // A reused print comes back with its alpha spent, so it is refilled here.
    C.a = 1.0f;
    if (ks::SpriteRenderer* r = Image.Get()) r->color = C;
}

void FootStep::Update() {
    C.a -= Speed * engine().time().deltaTime;
    if (ks::SpriteRenderer* r = Image.Get()) r->color = C;
    if (C.a <= 0.0f) gameObject().SetActive(false);
}
