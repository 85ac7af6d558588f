/*
 * Finds the shop tab's slots; both getters share one bounds check, so a negative index or one past
 * the end gives null.
 */
#include "ui/equipment/ShopView.h"

#include "platform/core/Transform.h"

namespace {
ks::Transform* Slot(const std::vector<ks::Ref<ks::Transform>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}
}  // namespace

ks::Transform* ShopView::GetCashSlot(int index) const {
    return Slot(listPositionCash, index);
}

ks::Transform* ShopView::GetGemSlot(int index) const {
    return Slot(listPositionGem, index);
}
