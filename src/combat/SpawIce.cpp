/*
 * Makes a patch at this object's place and passes on the slow and lifetime values that are set.
 * Start goes through the same call that other code can use.
 */
#include "combat/SpawIce.h"

#include "combat/IceCube.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

ks::GameObject* SpawIce::CallSpawIce() {
    if (IceSpot.empty() || !engine().templates().Has(IceSpot)) {
        ks::Log::Warning("ice: no template \"" + IceSpot + "\" for a patch");
        return nullptr;
    }
    ks::InstantiateParams at;
    at.position = transform().position();
    at.rotation = 0.0f;
    ks::GameObject* patch = engine().Instantiate(IceSpot, at);
    // A template without an IceCube still gives a patch; only the overrides are skipped.
    if (auto* ice = patch ? patch->GetComponent<IceCube>() : nullptr) {
        if (SlowPercent > 0.0f) ice->SlowPercent = SlowPercent;
        if (Life_time > 0.0f) ice->Life_time = Life_time;
    }
    return patch;
}

void SpawIce::Start() {
    if (spawnOnStart) CallSpawIce();
}
