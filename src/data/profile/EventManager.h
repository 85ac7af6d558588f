#pragma once
#include "data/profile/ProfileNotification.h"
#include "data/profile/UserDataSimple.h"
#include "platform/core/Behaviour.h"

// The profile's four change notifications, beside the profile on the data manager's object. Screens
// listen while they are enabled; each listener is tied to its owner's life (ProfileNotification).
class EventManager : public ks::Behaviour {
public:
    // A base-data kind changed (coins, gems, the current character, the last level reached...).
    ProfileNotification<USER_DATA_SIMPLE> SendUpdateBaseDataUser;
    // An item id was added to the inventory.
    ProfileNotification<int> SendUpdateAddNewItem;
    // The number of characters owned after one was added.
    ProfileNotification<int> SendUpdateCharacterOwn;
    // An achievement id was reached.
    ProfileNotification<int> SendGetNewAchivement;
};
