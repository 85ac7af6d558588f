/*
 * Fills a row's fixed set of reward cells from a reward list and switches between its claimed and
 * unclaimed objects.
 */
#include "ui/rewards/ElementTaskOnline.h"

#include <string>

#include "platform/core/GameObject.h"
#include "ui/level/UI_ItemElement.h"
#include "ui/rewards/RewardDraw.h"

void ElementTaskOnline::SetValueDataReward(const std::vector<RewardData>& listReward) {
    for (size_t i = 0; i < listElementReward.size(); ++i) {
        UI_ItemElement* element = listElementReward[i].Get();
        if (!element) continue;
        const bool has = i < listReward.size();
        // With three cells and two rewards the third cell is switched off, and a longer list later
        // switches it on again. Rewards beyond the last cell are not shown.
        element->gameObject().SetActive(has);
        if (!has) continue;
        element->SetUpData(RewardDraw::IconOf(listReward[i].IndexReward),
                           "x" + std::to_string(listReward[i].amount), false);
    }
}

void ElementTaskOnline::SetStateReceived(bool isReceived) {
    if (objReceived) objReceived->SetActive(isReceived);
    if (objNotReceived) objNotReceived->SetActive(!isReceived);
}
