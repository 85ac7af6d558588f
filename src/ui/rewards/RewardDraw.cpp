/*
 * Picks a table entry at random in proportion to its weight, credits rewards to a profile and
 * finds their icons. Draw turns the table into weights, sums them, takes a number below the sum
 * and lets PickIndex map it to an entry. Draw only returns an index; granting is a separate step
 * for the caller.
 */
#include "ui/rewards/RewardDraw.h"

#include <algorithm>
#include <string>

#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// Sums in 64 bits, so large weights cannot overflow. It has to treat negatives just as PickIndex
// does, or the range and the running sum would disagree.
long long TotalOf(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights) total += std::max(0, w);
    return total;
}

}  // namespace

// With weights {5, 0, -3, 10} the total is 15: r = 4 gives index 0, while r = 5 passes the sums 5,
// 5, 5 and stops at 15, index 3.
std::optional<int> RewardDraw::PickIndex(const std::vector<int>& weights, int r) {
    if (r < 0 || r >= TotalOf(weights)) return std::nullopt;
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(0, weights[i]);
        if (running > r) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<int> RewardDraw::WeightsOf(const std::vector<SpinWheelReward>& table) {
    std::vector<int> weights;
    weights.reserve(table.size());
    for (const SpinWheelReward& entry : table) weights.push_back(entry.probability);
    return weights;
}

// The returned index refers to `table` itself, since WeightsOf keeps its order and length. `what`
// must not be null, as it is joined into the message.
std::optional<int> RewardDraw::Draw(const std::vector<SpinWheelReward>& table, ks::Random& random,
                                    const char* what) {
    const std::vector<int> weights = WeightsOf(table);
    const long long total = TotalOf(weights);
    if (total <= 0) {
        ks::Log::Error(std::string("rewards: ") + what + " has no entry to draw (" +
                       std::to_string(table.size()) + " entries, total weight 0); nothing is granted");
        return std::nullopt;
    }
    // The catalogue's weights are small; a total past the int range is cut, never wrapped.
    const int r = random.Range(0, static_cast<int>(std::min<long long>(total, 2147483647LL)));
    return PickIndex(weights, r);
}

void RewardDraw::Grant(UserProfileController& profile, const RewardData& reward, int factor) {
    // Multiplied in 64 bits and then clamped: 2,000,000,000 doubled is credited as 2,147,483,647
    // instead of wrapping to a negative amount.
    const long long amount = static_cast<long long>(reward.amount) * factor;
    profile.UpdateBaseItem(reward.IndexReward,
                           static_cast<int>(std::clamp<long long>(amount, -2147483647LL, 2147483647LL)));
}

// The chest icon is a fixed path, so it is answered before the data manager is needed. An unknown
// kind gives an empty string.
std::string RewardDraw::IconOf(USER_DATA_SIMPLE kind) {
    if (kind == USER_DATA_SIMPLE::AMOUNT_CRATE_NEW) return "icons/chest_new";
    const DataManager* data = DataManager::instance;
    if (!data) return "";
    // The data resource gives icons for currencies and boosters only; a prize of keys shows its key.
    if (kind == USER_DATA_SIMPLE::KEY_CRATE_NORMAL) return data->dataResource.sprKeyNormal;
    if (kind == USER_DATA_SIMPLE::KEY_CRATE_MILITARY) return data->dataResource.sprKeyMilitary;
    return data->dataResource.GetBaseDataIcon(kind).value_or("");
}
