/*
 * Puts a stage record's gun and gear on the player. The record is first laid out as six slot ids,
 * then each slot goes to the loaded profile or, with a null profile, to the stored preferences.
 * The on/off switch is only kept here: Apply does not read it and works with the option off too.
 */
#include "app/ExpectedLoadout.h"

#include <array>
#include <string>

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "data/profile/PlayerPrefManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/core/Log.h"

namespace {

bool& Enabled() {
    static bool on = false;
    return on;
}

}  // namespace

void ExpectedLoadout::SetEnabled(bool on) {
    Enabled() = on;
}

bool ExpectedLoadout::IsEnabled() {
    return Enabled();
}

bool ExpectedLoadout::Apply(const DataShopController& shop, UserProfileController* profile, int level) {
    const ShopDataStage* stage = shop.GetStage(level);
    if (!stage || stage->expectedLoadout.gun == 0) {
        ks::Log::Warning("loadout: level " + std::to_string(level) +
                         " has no expected loadout; the profile's gear plays");
        return false;
    }
    const StageLoadout& l = stage->expectedLoadout;
    std::array<int, 6> slots{};
    slots[0] = l.gun;
    // The item's type number is its slot index. Types outside 1 to 5 are dropped, so gear can
    // neither replace the gun in slot 0 nor write past the array; of two items with one type, the
    // later wins.
    for (int id : l.gear) {
        const int slot = static_cast<int>(DataConfig::GetItemType(id));
        if (slot > 0 && slot < static_cast<int>(slots.size())) slots[static_cast<size_t>(slot)] = id;
    }
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const int id = slots[slot];
        const int at = static_cast<int>(slot);
        if (profile && id == 0) {
            profile->UnEquipItem(at);
        } else if (profile) {
            // The item is added to the profile before its id goes into the slot.
            profile->AddNewItem(id, slot == 0 ? l.gunLevel : 0, 0);
            profile->SetSlotEquipment(at, id);
        } else {
            // An empty slot stores only its id 0, with no ownership entries.
            if (id != 0) {
                PlayerPrefManager::SetQuantityItem(id, 1);
                PlayerPrefManager::SetLevelItem(id, 0, slot == 0 ? l.gunLevel : 0);
                PlayerPrefManager::SetRankItem(id, 0, 0);
            }
            PlayerPrefManager::SetIdItemEquipment(at, id);
        }
    }
    ks::Log::Info("loadout: level " + std::to_string(level) + " plays gun " + std::to_string(l.gun) +
                  " at level " + std::to_string(l.gunLevel) + " with " + std::to_string(l.gear.size()) +
                  " gear");
    return true;
}
