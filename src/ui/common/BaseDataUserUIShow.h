#pragma once
#include "data/profile/UserDataSimple.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class EventManager;

// The base of the labels that show one base-data value of the player (coins, gems, keys...) and
// follow its changes. Init shows the value and starts listening; from then on the display listens
// while enabled, shows the current value each time it is enabled again, and stops listening when
// disabled or destroyed. A display never initialised stays silent. Listening is at most once, however
// often Init runs.
class BaseDataUserUIShow : public ks::Behaviour {
public:
    USER_DATA_SIMPLE userDataType = USER_DATA_SIMPLE::COIN;
    bool isInited = false;

    virtual void Init();
    // Shows the value of `type` when it is this display's (the base shows nothing).
    virtual void ShowData(USER_DATA_SIMPLE type);

    // Whether it listens to the profile now.
    bool IsSubscribed() const { return static_cast<bool>(events_); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The player's current value of a kind (0 without a profile).
    static int GetValue(USER_DATA_SIMPLE type);

private:
    void Subscribe();
    void Unsubscribe();

    ks::Ref<EventManager> events_;
};
