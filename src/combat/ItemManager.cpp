/*
 * Holds an empty listener for pickable-item events while enabled; the stored id, zero when none,
 * prevents a second registration.
 */
#include "combat/ItemManager.h"

#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"

void ItemManager::OnEnable() {
    if (listener_ != 0) return;
    listener_ = engine().events().Register<ks::PickableItemEvent>([](const ks::PickableItemEvent&) {});
}

void ItemManager::OnDisable() {
    if (listener_ == 0) return;
    engine().events().Unregister<ks::PickableItemEvent>(listener_);
    listener_ = 0;
}
