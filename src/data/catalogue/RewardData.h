#pragma once
#include <string>
#include <vector>

#include "data/profile/UserDataSimple.h"

// An amount of one profile counter.
struct RewardData {
    USER_DATA_SIMPLE IndexReward = USER_DATA_SIMPLE::COIN;
    int amount = 0;
};

// A weighted reward of a wheel or crate.
struct SpinWheelReward {
    RewardData items;
    int probability = 0;  // integer weight
};

// An online-bonus checkpoint: minutes of play today and what claiming it gives.
struct TaskCheckPointRewardData {
    int minutesCheckPoint = 0;
    std::vector<RewardData> rewardPerCheckPointMinutes;
};

// A gem pack sold through the store.
struct ShopDataGemPack {
    int indexInApp = 0;  // index into the store product list
    int amountGem = 100;
    std::string icon;
};

// A cash pack sold for gems.
struct ShopDataCashPack {
    int amountCash = 100;
    int price = 100;  // gems
    std::string icon;
};

// An offer package: a store product and what it grants, in grant order.
struct PackageBase {
    std::string packageName;
    std::string description;
    int indexInApp = 0;
    std::vector<RewardData> listReward;
};
