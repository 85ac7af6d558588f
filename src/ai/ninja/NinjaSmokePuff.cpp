/*
 * Switches its own object off lifeTime seconds after each time it is enabled.
 */
#include "ai/ninja/NinjaSmokePuff.h"

#include "platform/core/GameObject.h"

void NinjaSmokePuff::OnEnable() {
    Invoke([this] { gameObject().SetActive(false); }, lifeTime);
}
