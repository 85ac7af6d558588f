// Achievements and the six ladders of the profile.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/profile/DataManager.h"
#include "data/profile/EventManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"

namespace {

using Ladder = std::vector<std::pair<int, int>>;  // (total at least, achievement id), in order

// The id whose quantity serves as the total of matches won and drives the kImPro ladder.
constexpr int kWinAchivement = 500;

// Thresholds must rise within each ladder, because RunLadder stops at the first one not reached.
const Ladder kUnite{{3, 546}, {5, 547}, {8, 548}, {10, 549}, {15, 550}, {20, 551}, {25, 552}, {30, 553}};
const Ladder kImPro{{1, 523},  {3, 524},   {5, 525},   {10, 526}, {20, 527},
                    {50, 528}, {100, 529}, {350, 530}, {500, 531}};
const Ladder kArrowToTheKnee{{100, 517}, {500, 518}, {1000, 519}, {3000, 520}, {5000, 521}, {10000, 522}};
const Ladder kFruitSlayer{{10, 533}, {30, 534}, {50, 535}, {100, 536}, {300, 537}, {500, 538}};
const Ladder kGreateHunter{{10, 539}, {30, 540}, {50, 541}, {100, 542}, {300, 543}, {500, 544}, {800, 545}};
const Ladder kComeBack{{1, 554}, {3, 555}, {5, 556}, {7, 557}, {10, 558}, {15, 559}, {20, 560}};

}  // namespace

bool UserProfileController::IsHaveThisAchivement(int id) const {
    return GetAchivementInventory(id) != nullptr;
}

// The pointer leads into the profile's list, so adding or removing a record can make it invalid.
// Use it at once and do not keep it.
const AchivementInventory* UserProfileController::GetAchivementInventory(int id) const {
    for (const AchivementInventory& a : dataPlayer.listAchivementInventory)
        if (a.id == id) return &a;
    return nullptr;
}

int UserProfileController::GetAchivementQuantity(int id) const {
    const AchivementInventory* a = GetAchivementInventory(id);
    return a ? a->quantity : 0;
}

void UserProfileController::AddQuantityAchivement(int id, int amount) {
    {
        Transaction t(*this);
        auto it =
            std::find_if(dataPlayer.listAchivementInventory.begin(), dataPlayer.listAchivementInventory.end(),
                         [id](const AchivementInventory& a) { return a.id == id; });
        if (it == dataPlayer.listAchivementInventory.end()) {
            AchivementInventory record;
            record.id = id;
            dataPlayer.listAchivementInventory.push_back(record);
            it = std::prev(dataPlayer.listAchivementInventory.end());
        }
        // Added in 64 bits, because an int sum past the limit would be undefined. 2147483647 plus
        // 1 therefore stays at 2147483647.
        const int64_t sum = static_cast<int64_t>(it->quantity) + amount;
        it->quantity = static_cast<int>(
            std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        PlayerPrefManager::SetQuantityAchivement(id, it->quantity);
        // Puts memory back in line with the store when the save fails. It searches by id again,
        // since an iterator kept from above could be stale by then.
        Touch([this, id] {
            const int stored = PlayerPrefManager::GetQuantityAchivement(id);
            auto& list = dataPlayer.listAchivementInventory;
            auto found = std::find_if(list.begin(), list.end(),
                                      [id](const AchivementInventory& a) { return a.id == id; });
            if (stored > 0 && found != list.end()) found->quantity = stored;
            // The store holds no quantity, so a record that was created just for this call is
            // taken out again.
            if (stored <= 0 && found != list.end()) list.erase(found);
        });
        t.Commit();
    }
    // Runs after the block so that this transaction has ended before a ladder starts further ones
    // for the achievements it grants.
    UpdateAchivement(id);
}

void UserProfileController::NotifyNewAchivement(int id) {
    Notify([id](EventManager& e) {
        if (e.SendGetNewAchivement.HasListeners()) e.SendGetNewAchivement.Raise(id);
    });
}

void UserProfileController::UpdateAchivement(int id) {
    // Only the win counter leads to a ladder. The ids that ladder grants, 523 to 531, do nothing
    // here, so the chain from AddQuantityAchivement through RunLadder and back ends after one
    // round.
    if (id == kWinAchivement) UpdateAchivementImPro(GetAchivementQuantity(kWinAchivement));
}

// Grants each reached step that is not yet owned. With a total of 9 on kUnite, steps 3, 5 and 8
// are reached, giving 546, 547 and 548, and the walk stops at 10.
void UserProfileController::RunLadder(const std::vector<std::pair<int, int>>& steps, int total) {
    for (const auto& [threshold, id] : steps) {
        if (total < threshold) return;
        // Skips instead of stopping, so a later step is still granted when an earlier one is
        // already owned. This also makes repeated calls with the same total harmless.
        if (IsHaveThisAchivement(id)) continue;
        // With a data manager the grant goes through it. Without one the record is added directly.
        if (dataController)
            dataController->YouGetNewAchivement(id);
        else
            AddQuantityAchivement(id, 1);
    }
}

void UserProfileController::UpdateAchivementUnite(int totalCharacterOwn) {
    RunLadder(kUnite, totalCharacterOwn);
}
void UserProfileController::UpdateAchivementImPro(int totalMatchWin) {
    RunLadder(kImPro, totalMatchWin);
}
void UserProfileController::UpdateAchivementArrowToTheKnee(int totalDamage) {
    RunLadder(kArrowToTheKnee, totalDamage);
}
void UserProfileController::UpdateAchivementFruitSlayer(int totalAppleKill) {
    RunLadder(kFruitSlayer, totalAppleKill);
}
void UserProfileController::UpdateAchivementGreateHunter(int totalBirdKill) {
    RunLadder(kGreateHunter, totalBirdKill);
}
void UserProfileController::UpdateAchivementComeBack(int totalChestOpen) {
    RunLadder(kComeBack, totalChestOpen);
}
