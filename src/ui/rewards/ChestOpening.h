#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "data/catalogue/RewardData.h"
#include "data/timers/ProfileClock.h"

namespace ks {
class Random;
}
class UserProfileController;

// How one chest opening is paid. The screen that offers the opening hands this over; the opening
// takes it together with the reward it draws, so nothing is spent before something is granted.
enum class ChestPayment {
    None,       // nothing paid: the opening screen only offers to open
    HeldChest,  // one chest the player holds
    Gems,       // ChestOpening::kGemPrice gems
    Video,      // a rewarded video already watched
    Free,       // the free opening of the hour
};

// The payment and the reward of one opening, as one saved group.
class ChestOpening {
public:
    static constexpr int kGemPrice = 30;
    // Time between two free openings.
    static constexpr std::chrono::minutes kFreeSpan{60};

    // Whether the player can pay this way now: a chest held, 30 gems, the free opening waiting.
    static bool CanPay(ChestPayment payment, const UserProfileController& profile);
    // Draws from `table`, then takes the payment and credits the reward in one transaction: both
    // land or neither. The free opening clears its flag and stores the next free time (now + 60
    // min), so the timer starts again from this opening. None, and nothing spent, when the
    // payment cannot be taken, the table draws nothing or the group did not land.
    static std::optional<RewardData> PayAndGrant(ChestPayment payment, UserProfileController& profile,
                                                 const std::vector<SpinWheelReward>& table,
                                                 ks::Random& random, ProfileClock::TimePoint now);
    // Whether the free opening is waiting (the stored flag is 1).
    static bool IsFreeOpenWaiting();
};
