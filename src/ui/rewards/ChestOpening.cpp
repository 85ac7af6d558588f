/*
 * Settles one chest opening from payment check to saved reward. PayAndGrant checks the payment,
 * draws a reward, and only then opens a profile transaction in which it takes the price and grants
 * the reward. Held chests and gems are counted in the profile, while the free opening lives in the
 * settings store as a flag and a next free time.
 */
#include "ui/rewards/ChestOpening.h"

#include <string>

#include "data/profile/DateTimeCodec.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "ui/rewards/RewardDraw.h"

bool ChestOpening::IsFreeOpenWaiting() {
    ks::Settings* store = ks::Settings::Instance();
    // Without a settings store no free opening is offered.
    return store && store->GetInt(std::string(PlayerPrefManager::keyFreeOpenCrateLobby)) == 1;
}

bool ChestOpening::CanPay(ChestPayment payment, const UserProfileController& profile) {
    switch (payment) {
        case ChestPayment::HeldChest:
            return profile.GetBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW) > 0;
        case ChestPayment::Gems:
            // Exactly 30 gems are enough, and paying with them leaves 0.
            return profile.GetBaseItem(USER_DATA_SIMPLE::DIAMOND) >= kGemPrice;
        case ChestPayment::Free:
            return IsFreeOpenWaiting();
        case ChestPayment::Video:
            return true;
        case ChestPayment::None:
            return false;
    }
    return false;
}

std::optional<RewardData> ChestOpening::PayAndGrant(ChestPayment payment, UserProfileController& profile,
                                                    const std::vector<SpinWheelReward>& table,
                                                    ks::Random& random, ProfileClock::TimePoint now) {
    if (!CanPay(payment, profile)) return std::nullopt;
    // The draw comes before the transaction, so a table that yields nothing ends the call while
    // the payment is still untouched.
    const std::optional<int> drawn = RewardDraw::Draw(table, random, "the chest table");
    if (!drawn) return std::nullopt;
    // The draw gives an index into the table; the reward is copied out so that it can be returned
    // by value.
    const RewardData reward = table[static_cast<size_t>(*drawn)].items;
    ks::Settings* store = ks::Settings::Instance();
    UserProfileController::Transaction group(profile);
    switch (payment) {
        case ChestPayment::HeldChest:
            profile.UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, -1);
            break;
        case ChestPayment::Gems:
            profile.UpdateBaseItem(USER_DATA_SIMPLE::DIAMOND, -kGemPrice);
            break;
        case ChestPayment::Free:
            // CanPay already refuses a free opening without a store, so this only guards the
            // pointer used below.
            if (!store) return std::nullopt;
            store->SetInt(std::string(PlayerPrefManager::keyFreeOpenCrateLobby), 0);
            // An opening at 14:20 stores 15:20. The hour counts from the moment of opening, not
            // from when the free chest became available.
            store->SetString(std::string(PlayerPrefManager::keyCounterForFreeOpenCrateLobby),
                             DateTimeCodec::ToText(now + kFreeSpan));
            break;
        case ChestPayment::Video:
        case ChestPayment::None:
            break;
    }
    RewardDraw::Grant(profile, reward);
    // The chest count's displays refresh on the free opening too (it shows a waiting free one).
    if (payment == ChestPayment::Free) profile.UpdateBaseItem(USER_DATA_SIMPLE::AMOUNT_CRATE_NEW, 0);
    if (!group.Commit()) {
        ks::Log::Error("rewards: the chest opening could not be saved; nothing was spent or granted");
        return std::nullopt;
    }
    return reward;
}
