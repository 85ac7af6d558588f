#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ShopController;
namespace ks {
class Transform;
}

// Where the shop tab's pack elements go: element i of a kind is placed under slot i of its list.
class ShopView : public ks::Behaviour {
public:
    ShopController* controller = nullptr;
    std::vector<ks::Ref<ks::Transform>> listPositionCash;
    std::vector<ks::Ref<ks::Transform>> listPositionGem;

    // The slot for cash pack `index`, or null past the list.
    ks::Transform* GetCashSlot(int index) const;
    ks::Transform* GetGemSlot(int index) const;
};
