#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/RewardData.h"

namespace ks {
class Random;
}
class UserProfileController;

// The weighted draw of the chest and the wheel, and the credit of what it drew.
class RewardDraw {
public:
    // The entry a number r in [0, total weight) lands on: the first whose running sum of weights
    // exceeds r, so an entry of weight w is chosen for exactly w values of r and a weight-0 entry
    // never is. Negative weights count as 0. None for an r outside [0, total) or a total of 0.
    static std::optional<int> PickIndex(const std::vector<int>& weights, int r);
    // The weights of a reward table, in order.
    static std::vector<int> WeightsOf(const std::vector<SpinWheelReward>& table);
    // Draws one entry of `table` with `random` (r uniform in [0, total)). An empty table, or one
    // whose weights sum to 0, draws nothing and logs it with `what` naming the table.
    static std::optional<int> Draw(const std::vector<SpinWheelReward>& table, ks::Random& random,
                                   const char* what);
    // The icon a reward shows: the data resource's icon of its kind, its key for keys, the chest
    // for a chest.
    static std::string IconOf(USER_DATA_SIMPLE kind);
    // Adds the reward to the profile (inside the caller's transaction when one is open).
    static void Grant(UserProfileController& profile, const RewardData& reward, int factor = 1);
};
