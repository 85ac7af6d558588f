#include "combat/SpawIce.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

ks::GameObject* SpawIce::CallSpawIce() {
    if (IceSpot.empty() || !engine().templates().Has(IceSpot)) {
        ks::Log::Warning("ice: no template \"" + IceSpot + "\" for a patch");
        return nullptr;
    }
    ks::InstantiateParams at;
    at.position = transform().position();
    at.rotation = 0.0f;
    return engine().Instantiate(IceSpot, at);
}

void SpawIce::Start() {
    if (spawnOnStart) CallSpawIce();
}
