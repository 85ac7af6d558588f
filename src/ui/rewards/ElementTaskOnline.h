#pragma once
#include <vector>

#include "data/catalogue/RewardData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class GameObject;
class Text;
}  // namespace ks
class UI_ItemElement;

// One checkpoint row of the online bonus: its minutes, its rewards and whether it was claimed.
class ElementTaskOnline : public ks::Behaviour {
public:
    ks::Ref<ks::GameObject> objReceived, objNotReceived;
    std::vector<ks::Ref<UI_ItemElement>> listElementReward;
    ks::Ref<ks::Text> txtMinutes;

    // Element i shows reward i (its icon and "x{amount}"); elements past the list are hidden.
    void SetValueDataReward(const std::vector<RewardData>& listReward);
    void SetStateReceived(bool isReceived);
};
