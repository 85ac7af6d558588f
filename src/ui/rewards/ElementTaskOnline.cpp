#include "ui/rewards/ElementTaskOnline.h"

#include <string>

#include "data/profile/DataManager.h"
#include "platform/core/GameObject.h"
#include "ui/level/UI_ItemElement.h"

void ElementTaskOnline::SetValueDataReward(const std::vector<RewardData>& listReward) {
    const DataManager* data = DataManager::instance;
    for (size_t i = 0; i < listElementReward.size(); ++i) {
        UI_ItemElement* element = listElementReward[i].Get();
        if (!element) continue;
        const bool has = i < listReward.size();
        element->gameObject().SetActive(has);
        if (!has) continue;
        const std::string icon =
            data ? data->dataResource.GetBaseDataIcon(listReward[i].IndexReward).value_or("") : "";
        element->SetUpData(icon, "x" + std::to_string(listReward[i].amount), false);
    }
}

void ElementTaskOnline::SetStateReceived(bool isReceived) {
    if (objReceived) objReceived->SetActive(isReceived);
    if (objNotReceived) objNotReceived->SetActive(!isReceived);
}
