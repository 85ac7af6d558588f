/*
 * Counts a showing down, then hides the ring before handing it back.
 */
#include "presentation/SpotMark.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void SpotMark::Update() {
    remaining -= engine().time().deltaTime;
    if (remaining <= 0.0f) End();
}

void SpotMark::End() {
    // A ring already hidden isn't handed back again.
    if (!gameObject().activeSelf()) return;
    remaining = 0.0f;
    gameObject().SetActive(false);
    if (goBack) goBack(gameObject());
}
